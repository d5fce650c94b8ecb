// The refrigerants quiz: a series of 20 questions drawn from "QCMCV2L.KOR", each shown with its
// record number, its picture from ImQcm and its four answers in one of four rotations; a letter
// button scores the answer (10 points) and draws the next question. Every activation draws a
// question. The window keeps the attempt of the quiz's triple and its own close rule.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/picturebox.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/quiz/tirageqcm.h"

namespace refrigerants {

class QCMfluide : public forms::Form {
  public:
    QCMfluide();

    forms::PictureBox Picture1{this};
    forms::PictureBox Picture2{this};
    forms::Label Label3{&Picture2};
    forms::Label L_NQ{this};
    forms::Label L_question{this};
    forms::Label L_reponseA{this}, L_reponseB{this}, L_reponseC{this}, L_reponseD{this};
    forms::CommandButton B_A{this}, B_B{this}, B_C{this}, B_D{this};
    forms::Menu Menu_fermer{this, QStringLiteral("Fermer")};

    // Window-level values: they live as long as the instance (the main window's menu refresh
    // discards it once the window is closed).
    Tentative tentative;
    TirageQCM Tirage;
    int NombreFiches = 1;
    int NumeroFiche = 0;
    QString LettreChoisie;
    QString CheminImages;

    void Form_Load() override;
    // Every activation: the first opens the attempt; each one draws a question.
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    void TirerQuestion();
    void NoterChoix();

  private:
    // Reads which questions the file holds; tells once per opening what is wrong with it.
    void LireFichier();
    void Terminer(const QString& texte);
    // The picture box made as large as its notice and its margins.
    void fitNotice();
    void Choisir(const QString& lettre);
    bool avisDonne_ = false;
};

} // namespace refrigerants
