#include "windows/toolkit/look.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStyleFactory>
#include <QTranslator>

namespace graphe {
namespace {

// Lower case, capitals and digits, and the dashes of the arrow captions, each
// with its width in an 11-pixel Liberation Sans: a font fits when no sample
// is wider, so no mix of them in a caption is either.
struct FitSample {
    const char* text;
    double liberation_width;
};
constexpr FitSample kFitSamples[] = {
    {"Noeud suivant, ajouter un suivant, confirmer, remplissage par matrice, les niveaux", 398.67},
    {"X 99 A&MNPQRTZ GRPH MAX MIN 0123456789", 242.81},
    {"<--- --------------------->", 103.64},
};

bool takes_no_more_room(const QFont& font) {
    const QFontMetricsF metrics(font);
    for (const FitSample& sample : kFitSamples)
        if (metrics.horizontalAdvance(QString::fromLatin1(sample.text)) > sample.liberation_width * 1.005) return false;
    return true;
}

}  // namespace

QFont caption_font() {
    QFont font;
    font.setFamilies({"Liberation Sans", "Arimo", "Arial"});
    font.setStyleHint(QFont::SansSerif);
    for (int pixels = 11; pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        for (int stretch = 100; stretch >= 85; stretch -= 3) {
            font.setStretch(stretch);
            if (takes_no_more_room(font)) return font;
        }
    }
    return font;
}

void setup_look(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Qt's own texts in French where the catalogue is installed; the buttons
    // of the program's boxes are French without it (see message_boxes.cpp).
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    if (QStyle* style = QStyleFactory::create("Fusion")) QApplication::setStyle(style);
    QApplication::setFont(caption_font());
}

}  // namespace graphe
