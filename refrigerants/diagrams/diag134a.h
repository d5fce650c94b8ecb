// The R134a diagram exercise: the trainee takes measurements on a running circuit, then traces its
// cycle point by point on the R134a diagram, led by a timed sequence of instruction lines. Each
// confirmed measuring point and each traced point is an answer worth 10 points.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/listbox.h"
#include "forms/menu.h"
#include "forms/picturebox.h"
#include "refrigerants/diagrams/lecture134a.h"
#include "refrigerants/frame/modfluide.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace refrigerants {

class Diag134a : public forms::Form {
  public:
    Diag134a();

    forms::PictureBox Picture2{this}; // the circuit
    forms::Image Img_aspiration{&Picture2}, Img_Ref{&Picture2}, Img_EntDet{&Picture2}, Img_SorEva{&Picture2};
    forms::Label L_PreAsp{&Picture2}, L_TemAsp{&Picture2}, L_PrRef{&Picture2}, L_TeRef{&Picture2},
        L_TeEnDet{&Picture2}, L_TeSoEv{&Picture2};
    forms::Line Line1{&Picture2}, Line2{&Picture2}, Line3{&Picture2}, Line4{&Picture2}, Line5{&Picture2},
        Line6{&Picture2};
    forms::PictureBox Picture1{this}; // the diagram
    forms::Label L_Pression{&Picture1}, L_Enthalpie{&Picture1};
    forms::Frame Frame1{this};
    forms::ListBox List1{&Frame1}; // the six kinds of measurement, a check box for each item
    forms::CommandButton B_OK{&Frame1};
    forms::Label Label1{this}, Label2{this}, Label3{this}, Label5{this}, Label8{this}, Label10{this},
        Label11{this}, Label12{this}, Label13{this}, Label14{this}, Label15{this};
    forms::Label Label6{this};
    forms::Label Label16{this};
    forms::Menu MenuDiag134a_Fermer{this, QStringLiteral("Fermer")};
    forms::Menu MenuDiag134a_Aide{this, QStringLiteral("?")};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Picture1_MouseMove(double x, double y);
    void Picture1_MouseDown(double x, double y);
    void List1_ItemCheck(int Item);
    void B_OK_Click();
    void MenuDiag134a_Aide_Click();
    // Point k's verdict on the last reading, as the click that froze it is judged.
    Jugement juger(int k) const;

    Tentative tentative;
    ScenarioR134a scenario{};
    std::array<bool, 4> aConfirmer{}; // by PointMesure
    std::array<bool, 6> coches{};
    int confirmations = 0;
    bool clicAttendu = false;
    bool lectureFigee = false;
    Lecture134a derniereLecture;

  private:
    forms::Image& point(PointMesure p);
    void cliquerPoint(PointMesure p);
    // The sequence: steps run one after the other, each after its pause; a step with a condition
    // waits for it, and the trainee's actions let it go on.
    struct Pas {
        double apres;
        std::function<void()> faire;
        std::function<bool()> pret;
    };
    void ajouter(double apres, std::function<void()> faire, std::function<bool()> pret = {});
    void suivant();
    void executer();
    void reprendre();
    void construireSequence();
    void montrerLigne(forms::Label& l, const QString& texte);
    void clignoter(forms::Label& l, double retour = 3);
    void fait(forms::Label& l);
    void redessiner(int jusqua);
    void dessinerPoint(double x, double y);
    void dessinerLigne(double x1, double y1, double x2, double y2);
    void tracerPoint(int k, const QString& remarque);
    void plus(double secondes, std::function<void()> action);
    std::vector<Pas> pas_;
    std::size_t indice_ = 0;
    bool attente_ = false;
    // Held weakly by the pending steps: a window destroyed meanwhile is never touched.
    std::shared_ptr<int> jeton_ = std::make_shared<int>(0);
    int ouverture_ = 0;                // counts the closings: nothing of a closed opening's sequence acts
    forms::Label* derniere_ = nullptr; // the line shown last, under which the next one goes
    bool avisMontre_ = false;
    bool phaseMesures_ = false;
};

} // namespace refrigerants
