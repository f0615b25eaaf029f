// What a screen reader finds in every window: a name for each field, each
// answer with its question, each control by its design name.
#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/matrix_grid.h"

namespace graphe::testing {
namespace {

// A widget for which Qt has no accessible interface yields an empty string, so the checks below
// treat it exactly like one whose text was left blank.
QString accessible(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what) : QString();
}

class AccessibilityTest : public WindowTest {
protected:
    // Each window of the run, opened as a user opens it, and looked at.
    void for_each_window(const std::function<void(QWidget*)>& look) {
        // The windows are visited in one chain, since each step clicks a button of the window the
        // step before left open. `look` therefore runs while its window is still visible, before
        // the "b_revenir" click that leaves it.
        Form2* menu = nav->show_menu();
        look(menu);
        field(menu, "Text1")->setText("4");
        click(button(menu, "b_ok"));
        // find_window gives nullptr when the click opened nothing, and `look` receives that
        // nullptr. The next button() call then throws, which ends the test.
        look(find_window<Form1>());
        click(button(find_window<Form1>(), "b_revenir"));
        click(button(find_window<Form2>(), "b_matrice"));
        look(find_window<Form4>());
        click(button(find_window<Form4>(), "b_revenir"));
        click(button(find_window<Form2>(), "b_analyse"));
        look(find_window<f_analyse>());
        // The editor comes straight from the navigator, without a button click, and its returned
        // pointer is used as it is.
        look(nav->show_value_editor());
    }
};

TEST_F(AccessibilityTest, EveryFieldHasANameAndEveryControlItsDesignName) {
    // Summed over the whole walk, so the total at the end also fails when a window shows fewer or
    // more fields than expected.
    int fields = 0;
    for_each_window([&](QWidget* window) {
        // A fatal failure here leaves only this lambda; the walk itself goes on.
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString());
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            ++fields;
            EXPECT_FALSE(accessible(field, QAccessible::Name).isEmpty()) << utf8(field->objectName());
        }
        for (QWidget* c : window->findChildren<QWidget*>()) {
            // The controls as designed, not the parts Qt builds them of.
            const QString kind = c->metaObject()->className();
            // className() is the exact class, so a subclass of one of these kinds is passed over,
            // where a qobject_cast would accept it.
            if (kind == "QLabel" || kind == "QLineEdit" || kind == "QPushButton" || kind == "QGroupBox" ||
                kind == "QFrame" || kind == "QTabWidget" || kind == "graphe::MatrixGrid") {
                EXPECT_FALSE(c->objectName().isEmpty()) << utf8(kind) << " " << utf8(c->property("text").toString());
            }
        }
    });
    EXPECT_EQ(fields, 24);
}

TEST_F(AccessibilityTest, FieldsAndGridsAreReadByTheirNames) {
    std::vector<std::pair<std::string, std::string>> read;
    for_each_window([&](QWidget* window) {
        for (QWidget* c : window->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(c) || qobject_cast<MatrixGrid*>(c))
                read.emplace_back(utf8(window->objectName() + "." + c->objectName()),
                                  utf8(accessible(c, QAccessible::Name)));
    });
    // A sample, not the full list: pairs read beyond these are ignored, but each one here must
    // match in both key and name, down to the dots of the "Niveau" captions.
    const std::pair<std::string, std::string> expected[] = {
        {"Form2.Text1", "Nombre de sommet :"},
        {"Form1.Text1", "Suivant à ajouter"},
        {"Form4.Matrice", "Matrice d'adjacence"},
        {"f_analyse.Text1", "Sommet 1 du chemin"},
        {"f_analyse.Text7", "Sommet 7 du chemin"},
        {"f_analyse.Text10", "Sommet 10 du chemin"},
        {"f_analyse.Text11", "Niveau 0 ............................"},
        {"f_analyse.Text14", "Niveau 3............................"},
        {"f_analyse.Text17", "Premier Noeud"},
        {"f_analyse.Text18", "Second Noeud"},
        {"f_analyse.Text19", "Chemin 1"},
        {"f_analyse.Text21", "Chemin 3"},
        {"f_matrice.Text1", "Valeur de l'arc"},
        {"f_matrice.Matrice", "Matrice des valeurs"},
    };
    for (const auto& e : expected) EXPECT_NE(std::find(read.begin(), read.end(), e), read.end()) << e.first;
}

TEST_F(AccessibilityTest, AnswersAreReadWithTheirQuestion) {
    // The arcs come first because open_analysis types the store's vertex count, here 3, into the
    // menu. In the circuit 1, 2, 3, 1 no arc has its reverse, hence the "Noooo" expected for
    // symmetry below.
    set_arcs(3, {{1, 2}, {2, 3}, {3, 1}});
    f_analyse* w = open_analysis();
    const struct {
        const char* answer;
        const char* question;
    } cases[] = {
        {"Label2", "a- Symétries"},       {"Label4", "b- Antisymétrique"}, {"Label6", "c- Fortement connexe"},
        {"Label8", "d- Graphe  complet"}, {"Label22", "Hamiltonien"},      {"Label23", "Pré-hamiltonien"},
        {"Label24", "Eulérien"},          {"Label25", "Pré-uelérien"},     {"Label33", "Les circuits du graphe"},
    };
    // The question is expected as the description, without the arrow that its caption draws, so
    // the name stays free for the answer.
    for (const auto& c : cases)
        EXPECT_EQ(accessible(label(w, c.answer), QAccessible::Description), QString::fromUtf8(c.question)) << c.answer;
    // The answer itself is read as shown; no caption changes.
    EXPECT_EQ(accessible(label(w, "Label2"), QAccessible::Name), "Noooo");
    EXPECT_EQ(label(w, "Label1")->text(), QString::fromUtf8("a- Symétries     ---------------------->"));
}

}  // namespace
}  // namespace graphe::testing
