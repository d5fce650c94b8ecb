// The air condenser's labelling, after its questions: thirteen labels (ten right ones and three
// decoys) dragged onto the drawing's seven value boxes and three zone boxes. Each drop is judged
// by its text, shown green or red in its box and counted; boxes never lock, and after ten drops
// the one button reads "&Suite". The window has no close box: the button closes it.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "installation/frame/etape.h"

#include <array>

namespace installation {

class Condenseur2 : public forms::Form {
  public:
    // Design of the drawing's boxes: place, size and the text that is right there.
    struct Cible {
        const char* nom;
        double left, top, width, height;
        const char* juste;
        bool zone; // a zone name (bordered) rather than a value written into the drawing
    };
    static const std::array<Cible, 10> kCibles;
    struct Etiquette {
        const char* nom;
        double left, top;
        const char* texte;
    };
    static const std::array<Etiquette, 13> kEtiquettes;

    Condenseur2();

    // Bottom to top: the pool's backing, the pictures, the drawing's boxes, the pool.
    forms::Shape Shape1{this};
    forms::Image Image2{this};
    forms::Image Image1{this};
    forms::Label Label19{this};
    forms::Label L_PrRe{this}, L_TeSoAir{this}, L_TeCon1{this}, L_TeCon2{this}, L_PrLiq{this},
        L_TeEnAir{this}, L_TeLiq{this}, Label1{this}, Label2{this}, Label3{this};
    forms::Label Label8{this}, Label18{this}, Label11{this}, Label14{this}, Label7{this}, Label6{this},
        Label15{this}, Label13{this}, Label17{this}, Label16{this}, Label12{this}, Label9{this},
        Label10{this};
    forms::CommandButton Command1{this};

    // Drops made on the boxes since the window was created.
    int NombreDepots = 0;

    std::array<forms::Label*, 10> cibles();
    std::array<forms::Label*, 13> etiquettes();

    // Load: the question window released, the main window held, the window placed and its boxes
    // put at the picture's scale.
    void Form_Load() override;
    // Unload (Command1 only): the main window given back.
    void Form_Unload(int& Cancel) override;

  private:
    // A drop on box i: judged, coloured, counted, the score shown with the window held.
    void deposer(std::size_t i, forms::Control& source);
    void VerifierFin();
    // Box i shown with the label dropped on it: see the definition.
    void montrer(std::size_t i, const forms::Label& source);
    Etape etape_{*this}; // the drop being scored
    struct Place {
        double left, top, width, height;
    };
    std::array<Place, 10> places_{}; // the boxes where the load put them
    double echelle_ = 1;             // the installation picture's scale at the load
};

} // namespace installation
