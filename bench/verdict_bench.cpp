// Times the installation module's verdict as a trainee meets it: the compressor's questions answered
// right, OK clicked as the window system sends the click, to the face painted on the main window.
// Beside it, in alternate blocks of the same run, the yardstick: a plain Qt window holding the
// installation's picture and a hidden face, and a question window of five check boxes whose OK shows
// the face, writes the points, shows the explanation and waits a second as the module does.
// Usage: verdict_bench PROGRAM_FOLDER [SAMPLES]   (under a display with a window manager)
#include "bench/benchkit.h"
#include "bench/modulecopy.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/textes.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/palucompresseur.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>
#include <cstdio>

namespace {

using benchkit::Interaction;
using installation::PaluCompresseur;
using installation::Vestramo;

// The compressor's four questions, each answered right; the window opened again after the last.
Interaction compressorVerdicts(Vestramo& main) {
    Interaction i{"VESTRAMO, OK to the face"};
    i.ready = [&main] {
        auto open = [] {
            return forms::exists<PaluCompresseur>() && forms::form<PaluCompresseur>().Loaded();
        };
        if (open() && forms::form<PaluCompresseur>().Etape > 4) forms::form<PaluCompresseur>().Unload();
        if (!open()) {
            // Once its questions are done, the component's picture opens it no more.
            benchkit::clickAsTheSystem(forms::testing::widget(main.ImCompresseur));
            benchkit::run(0.5);
            if (!open()) forms::form<PaluCompresseur>().Show();
            benchkit::run(0.5);
        }
        PaluCompresseur& q = forms::form<PaluCompresseur>();
        const auto& justes =
            PaluCompresseur::banque()[static_cast<std::size_t>(q.Etape - 1)].variante(q.Variante).justes;
        for (std::size_t n = 0; n < 5; ++n)
            if (justes[n]) benchkit::clickAsTheSystem(forms::testing::widget(*q.cases()[n]));
        // Its windows over the yardstick's, as the yardstick's are over them in its turn: each paints
        // windows wholly on screen.
        forms::testing::window(main)->raise();
        forms::testing::window(q)->raise();
    };
    i.input = [] { benchkit::clickAsTheSystem(forms::testing::widget(forms::form<PaluCompresseur>().B_OK)); };
    i.painted = [&main] { return forms::testing::widget(main.ImRire); };
    i.done = [&main] { return main.ImRire.Visible(); };
    return i;
}

// The yardstick's two windows. Its OK does the visible work of the module's: the face shown and the
// points written on the installation; on the question window, OK disabled while the answer is judged
// (the focus going to the first box), and from the second question on, the question hidden and the
// explanation shown beside the picture, in the window's bold dark red; a second later the next
// question put and OK enabled again.
struct PlainVerdict {
    QWidget installation;
    QLabel picture{&installation};
    QLabel face{&installation};
    QLabel points{&installation};
    QWidget question;
    QLabel component{&question};
    QLabel asked{&question};
    std::array<QLabel*, 3> explanations{};
    std::array<QCheckBox*, 5> boxes{};
    QPushButton ok{QStringLiteral("OK"), &question};
    int score = 0;
    int step = 1; // the question on display, 1 to 4
    PlainVerdict(const QString& folder, QRect faceAt, QSize size) {
        installation.setWindowTitle(QStringLiteral("Qt"));
        picture.setPixmap(QPixmap(QDir(folder).filePath(QStringLiteral("Installation.bmp"))));
        picture.setGeometry(0, 0, size.width(), faceAt.top());
        face.setPixmap(QPixmap(QDir(folder).filePath(QStringLiteral("ImRire.bmp"))));
        face.setGeometry(faceAt);
        face.hide();
        points.setGeometry(faceAt.left() - 200, faceAt.top(), 100, 20);
        installation.resize(size);
        question.setWindowTitle(QStringLiteral("Qt question"));
        component.setPixmap(QPixmap(QDir(folder).filePath(QStringLiteral("compresseur.bmp"))));
        component.setGeometry(0, 0, 120, 96);
        QFont bold(QStringLiteral("Liberation Sans"));
        bold.setPixelSize(forms::pixelSize(9.75));
        bold.setBold(true);
        asked.setFont(bold);
        asked.setStyleSheet(QStringLiteral("background: #000040; color: #ffff00"));
        asked.setGeometry(10, 170, 300, 19);
        asked.hide();
        // The explanations the compressor's window prints after its questions 2 to 4.
        QFont arial(QStringLiteral("Liberation Sans"));
        arial.setPixelSize(forms::pixelSize(10));
        arial.setBold(true);
        const int texts[3] = {190, 191, 195}, tops[3] = {4, 54, 134}, lines[3] = {3, 5, 3};
        for (std::size_t n = 0; n < 3; ++n) {
            auto* l = new QLabel(installation::Texte(texts[n]), &question);
            l->setFont(arial);
            l->setStyleSheet(QStringLiteral("color: #800000"));
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setGeometry(132, tops[n], 335, lines[n] * 16);
            l->hide();
            explanations[n] = l;
        }
        QFont boxFont(QStringLiteral("Liberation Sans"));
        boxFont.setPixelSize(forms::pixelSize(8.25));
        boxFont.setBold(true);
        for (int n = 0; n < 5; ++n) {
            auto* b = new QCheckBox(&question);
            b->setFont(boxFont);
            b->setGeometry(10, 201 + 29 * n, 460, 28);
            boxes[static_cast<std::size_t>(n)] = b;
        }
        put();
        ok.setGeometry(408, 356, 67, 33);
        question.resize(476, 393);
        QObject::connect(&ok, &QPushButton::clicked, [this] {
            face.show();
            points.setText(QString::number(score += 10));
            ok.setEnabled(false);
            if (step == 1) {
                question.setWindowTitle(QStringLiteral("Qt question, compresseur"));
            } else {
                asked.hide();
                explanations[static_cast<std::size_t>(step - 2)]->show();
            }
            benchkit::run(1);
            face.hide();
            for (QCheckBox* b : boxes)
                b->setChecked(false);
            step = step % 4 + 1;
            put();
            ok.setEnabled(true);
        });
    }
    // The module's question `step` and the captions of its first variant.
    void put() {
        const installation::Question& q = PaluCompresseur::banque()[static_cast<std::size_t>(step - 1)];
        for (std::size_t n = 0; n < 5; ++n)
            boxes[n]->setText(q.variante(1).cases[n].texte());
        if (step == 1) {
            for (QLabel* l : explanations)
                l->hide();
        } else {
            asked.setText(q.texte.texte());
            asked.show();
        }
    }
};

Interaction plainVerdicts(PlainVerdict& p) {
    Interaction i{"yardstick, OK to the face"};
    i.ready = [&p] {
        benchkit::clickAsTheSystem(p.boxes[2]);
        p.installation.raise();
        p.question.raise();
    };
    i.input = [&p] { benchkit::clickAsTheSystem(&p.ok); };
    i.painted = [&p] { return &p.face; };
    i.done = [&p] { return p.face.isVisible(); };
    return i;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [SAMPLES]\n", argv[0]);
        return 2;
    }
    benchkit::Application application(argc, argv);
    QTemporaryDir copy;
    benchkit::runModuleOnCopy(argv[1], copy, QStringLiteral("VESTRAMO"), false);
    const int samples = argc == 3 ? std::max(1, atoi(argv[2])) : 24;
    auto& main = forms::form<Vestramo>();
    forms::setMainForm(&main);

    forms::clock().schedule(2, [&] {
        QWidget* face = forms::testing::widget(main.ImRire);
        const QRect faceAt(face->mapTo(face->window(), QPoint(0, 0)), face->size());
        PlainVerdict plain(copy.path(), faceAt, forms::testing::window(main)->size());
        plain.installation.move(0, 0);
        plain.installation.show();
        plain.question.move(forms::screen().widthPixels() - plain.question.width() - 4, 300);
        plain.question.show();
        benchkit::run(0.5);
        Interaction verdicts = compressorVerdicts(main), plainOnes = plainVerdicts(plain);
        benchkit::sideBySide(application, verdicts, plainOnes, samples, 4, 0.3);
        forms::End();
    });
    main.Show();
    return application.exec();
}
