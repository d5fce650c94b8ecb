// The solenoid valve's control schematic, after its questions: a cold room's single pump-down
// schematic with twelve symbols missing, each marked by a red cross, and nineteen symbols below
// it (the twelve right ones and seven decoys). A right symbol moves into line with the wires and
// its place locks; a wrong one stays where it fell, out of line, costs a point and can be
// replaced. After twelve drops "&Suite" opens the reference schematic. The window leaves the main
// window enabled, so it scores from its own values and gives the shared ones back as it found them.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "installation/frame/etape.h"

#include <array>

namespace installation {

class CF_VEM2 : public forms::Form {
  public:
    // A target: its design place, its right symbol's index in symboles() and the move, in design
    // twips, that puts that symbol in line with the wires.
    struct Cible {
        const char* nom;
        double left, top, height;
        std::size_t juste;
        double dx, dy;
    };
    static const std::array<Cible, 12> kCibles;

    CF_VEM2();

    forms::Shape Shape1{this};
    forms::Shape Shape2{this};
    forms::Label Label1{this};
    forms::Image ImBPSrec{this}, ImKM2rec{this}, ImKA1rec{this}, ImS1rec{this}, ImY1rec{this}, ImRTHrec{this},
        ImKA3rec{this}, ImBPrec{this}, ImKM2Orec{this}, ImKM3rec{this}, ImPENrec{this}, ImPrec{this};
    forms::Image ImBP_f{this}, ImBP_s{this}, ImH1{this}, ImHP_s{this}, ImKA1_f{this}, ImKA1_o{this},
        ImKA2_f{this}, ImKA3_f{this}, ImKA3_o{this}, ImPendule{this}, ImRth_o{this}, ImS1{this}, ImTh_f{this},
        ImVem_Y1{this}, ImP_f{this}, ImKM3{this}, ImKM2_o{this}, ImKM2_f{this}, ImKM1_f{this};
    forms::CommandButton B_Suite{this};

    int NombreDepots = 0;          // drops counted since the last load
    std::array<bool, 12> Resolu{}; // solved targets, kept while the window object lives
    bool DejaActive = false;

    std::array<forms::Image*, 12> cibles();
    std::array<forms::Image*, 19> symboles();

    void Form_Initialize() override;
    void Form_Load() override;
    // Every activation: the instructions printed; the first one also moves the window up.
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

  private:
    void deposer(std::size_t cible, forms::Control& source);
    void NoterSymbole(bool juste);
    void B_Suite_Click();
    Etape etape_{*this}; // a drop being scored
    bool parSuite_ = false;
};

} // namespace installation
