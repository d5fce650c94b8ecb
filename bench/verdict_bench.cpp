// Times the installation module's verdict as a trainee meets it: the compressor's questions answered
// right, OK clicked as the window system sends the click, to the face painted on the main window.
// Beside it, in alternate blocks of the same run, the yardstick: a plain Qt window holding the
// installation's picture and a hidden face, and a question window of five check boxes whose OK shows
// the face, writes the points and waits a second as the module does.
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
    };
    i.input = [] { benchkit::clickAsTheSystem(forms::testing::widget(forms::form<PaluCompresseur>().B_OK)); };
    i.painted = [&main] { return forms::testing::widget(main.ImRire); };
    i.done = [&main] { return main.ImRire.Visible(); };
    return i;
}

// The yardstick's two windows.
struct PlainVerdict {
    QWidget installation;
    QLabel picture{&installation};
    QLabel face{&installation};
    QLabel points{&installation};
    QWidget question;
    std::array<QCheckBox*, 5> boxes{};
    QPushButton ok{QStringLiteral("OK"), &question};
    int score = 0;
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
        for (int n = 0; n < 5; ++n) {
            boxes[static_cast<std::size_t>(n)] =
                new QCheckBox(QStringLiteral("Réponse %1").arg(n + 1), &question);
            boxes[static_cast<std::size_t>(n)]->setGeometry(10, 10 + 30 * n, 400, 24);
        }
        ok.setGeometry(400, 170, 66, 33);
        question.resize(480, 210);
        QObject::connect(&ok, &QPushButton::clicked, [this] {
            face.show();
            points.setText(QString::number(score += 10));
            benchkit::run(1);
            face.hide();
            for (QCheckBox* b : boxes)
                b->setChecked(false);
        });
    }
};

Interaction plainVerdicts(PlainVerdict& p) {
    Interaction i{"yardstick, OK to the face"};
    i.ready = [&p] { benchkit::clickAsTheSystem(p.boxes[2]); };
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
        plain.question.move(forms::screen().widthPixels() - plain.question.width(), 300);
        plain.question.show();
        benchkit::run(0.5);
        Interaction verdicts = compressorVerdicts(main), plainOnes = plainVerdicts(plain);
        benchkit::sideBySide(application, verdicts, plainOnes, samples, 4, 0.3);
        forms::End();
    });
    main.Show();
    return application.exec();
}
