// The compressor's control schematic, after its questions: ten symbols (eight right ones and two
// decoys) dragged into the eight empty places of the circuit of the compressor and its crankcase
// heater. A right symbol lands in line with the wires and its place locks; a wrong one shows in
// the place, for most places slightly out of line, costs a point and can be replaced. Each drop
// is scored with a face on the main window; after eight drops the instructions go and "&Suite"
// closes the window.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "installation/frame/etape.h"

#include <array>

namespace installation {

class CompSchéma : public forms::Form {
  public:
    CompSchéma();

    // The empty places (slots), then the symbols.
    forms::Image Image9{this}, Image11{this}, Image12{this}, Image13{this}, Image14{this}, Image15{this},
        Image16{this}, Image19{this};
    forms::Image Image1{this}, Image3{this}, Image4{this}, Image7{this}, Image6{this}, Image5{this},
        Image17{this}, Image18{this}, Image8{this}, Image2{this};
    forms::CommandButton B_Suite{this};

    int NombreDepots = 0;
    std::array<bool, 8> Resolu{}; // one solved flag a slot, in the order of fentes()

    std::array<forms::Image*, 8> fentes();
    std::array<forms::Image*, 10> symboles();
    // The symbol a slot shows, or nullptr.
    forms::Image* montre(std::size_t fente) const { return montre_[fente]; }
    // Whether `symbole` is right in slot `fente` while the other slots show what they show.
    bool juste(std::size_t fente, const forms::Image& symbole) const;
    // The slot's design Left after a drop of `symbole` (right or wrong), or a negative value when
    // the slot stays where it is.
    double leftApres(std::size_t fente, const forms::Image& symbole, bool estJuste) const;

    void Form_Load() override;
    // Every activation: the instructions printed.
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

  private:
    void deposer(std::size_t fente, forms::Control& source);
    // The drop's step: counted, its face, the score shown with the window held.
    void noter(bool estJuste);
    std::array<forms::Image*, 8> montre_{};
    Etape etape_{*this};
};

} // namespace installation
