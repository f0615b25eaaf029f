#include "windows/f_analyse.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "window_test_support.h"
#include "windows/Form2.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace graphe::testing {
namespace {

class AnalyseTest : public WindowTest {
protected:
    // Through the menu, as the user does.
    f_analyse* open() { return open_analysis(); }

    static void show_tab(f_analyse* w, int t) {
        w->SSTab1->setCurrentIndex(t);
        QApplication::processEvents();
    }

    static QStringList answers(const f_analyse* w) {
        return {w->Label2->text(), w->Label4->text(), w->Label6->text(), w->Label8->text()};
    }
    static QStringList path_answers(const f_analyse* w) {
        return {w->Label22->text(), w->Label23->text(), w->Label24->text(), w->Label25->text()};
    }
    static std::vector<QLineEdit*> path_boxes(const f_analyse* w) {
        return {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6, w->Text7, w->Text8, w->Text9, w->Text10};
    }

    static void expect_design_state(const f_analyse* w) {
        EXPECT_EQ(w->SSTab1->currentIndex(), 0);
        for (QLineEdit* box : path_boxes(w)) EXPECT_EQ(box->text(), "");
        EXPECT_EQ(path_answers(w), QStringList({"", "", "", ""}));
        EXPECT_EQ(w->Label33->text(), "");
        for (QLabel* line : {w->Label27, w->Label28, w->Label29, w->Label30, w->Label31, w->Label32}) {
            EXPECT_EQ(line->text(), "");
            EXPECT_FALSE(line->isEnabled());
        }
        EXPECT_TRUE(w->b_autre->isHidden());
        EXPECT_TRUE(w->b_autre_niveau->isHidden());
        EXPECT_FALSE(w->b_analyse->isHidden());
        EXPECT_FALSE(w->b_afficher_niveau->isHidden());
        const QLabel* rows[] = {w->Label35, w->Label36, w->Label37, w->Label38, w->Label39, w->Label40};
        const char* titles[] = {"Niveau 0 ............................", "Niveau 1 ............................",
                                "Niveau 2 ............................", "Niveau 3............................",
                                "Niveau 4 ............................", "Niveau 5 ............................"};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(rows[k]->text(), titles[k]);
        for (QLineEdit* box :
             {w->Text11, w->Text12, w->Text13, w->Text14, w->Text15, w->Text16, w->Text19, w->Text20, w->Text21}) {
            EXPECT_EQ(box->text(), "");
            EXPECT_FALSE(box->isEnabled());
        }
        EXPECT_EQ(w->Text17->text(), "");
        EXPECT_EQ(w->Text18->text(), "");
    }
};

TEST_F(AnalyseTest, OpeningShowsTheFourAnswersOnTheFirstTab) {
    set_arcs(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    f_analyse* w = open();
    EXPECT_EQ(w->windowTitle(), "Analyse...");
    EXPECT_EQ(answers(w), QStringList({"Noooo", "Noooo", "Noooo", "Noooo"}));
    EXPECT_TRUE(w->Label2->isVisible());
    expect_design_state(w);

    const char* tabs[] = {"TP 1  ---> N° 1", "  TP 1 ---> N° 2", "TP 2 ---> N° 1", "TP 2 ---> N° 2", "TP 2 --> N° 3-4"};
    ASSERT_EQ(w->SSTab1->count(), 5);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(w->SSTab1->tabText(t), QString::fromUtf8(tabs[t]));
}

TEST_F(AnalyseTest, ControlsStandWhereDesignedInsideTheirPages) {
    set_arcs(2, {{1, 2}, {2, 1}});
    f_analyse* w = open();
    EXPECT_EQ(w->size(), QSize(px(8955), px(6795)));
    EXPECT_EQ(w->SSTab1->geometry(), twips_rect(120, 480, 8535, 5415));
    EXPECT_EQ(w->b_revenir->geometry(), twips_rect(600, 6120, 1695, 495));
    for (int t = 0; t < 5; ++t) {
        w->SSTab1->setCurrentIndex(t);
        QApplication::processEvents();
        QWidget* page = w->SSTab1->widget(t);
        for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(page->rect().contains(c->geometry())) << "tab " << t << ": " << utf8(c->objectName());
    }
    // Positions measured from the container's corner, tab strip included.
    const struct {
        QWidget* control;
        QWidget* from;
        QRect designed;
    } spots[] = {
        {w->Label1, w->SSTab1, twips_rect(360, 1080, 2535, 255)},
        {w->Text10, w->SSTab1, twips_rect(7800, 1080, 375, 285)},
        {w->Label21, w->SSTab1, twips_rect(480, 4080, 2535, 255)},
        {w->Label33, w->SSTab1, twips_rect(2280, 840, 735, 255)},
        {w->b_afficher_niveau, w->SSTab1, twips_rect(840, 4560, 1815, 495)},
        {w->Label41, w->SSTab1, twips_rect(240, 600, 8055, 255)},
        {w->Text17, w->SSTab1, twips_rect(2280, 1320, 375, 285)},
        {w->Frame2, w->SSTab1, twips_rect(4800, 1080, 2175, 735)},
        {w->Label42, w->Frame1, twips_rect(120, 240, 1215, 255)},
        {w->Text18, w->Frame2, twips_rect(1560, 240, 375, 285)},
    };
    for (const auto& s : spots) {
        const QRect actual(s.control->mapTo(s.from, QPoint(0, 0)), s.control->size());
        EXPECT_EQ(actual, s.designed) << utf8(s.control->objectName());
    }
    // Text17 lies over Frame1 without belonging to it.
    EXPECT_EQ(w->Text17->parentWidget(), w->Frame1->parentWidget());
    EXPECT_TRUE(w->Frame1->geometry().contains(w->Text17->geometry()));
    w->SSTab1->setCurrentIndex(4);
    QApplication::processEvents();
    EXPECT_EQ(w->Text17->parentWidget()->childAt(w->Text17->geometry().center()), w->Text17);
    EXPECT_EQ(w->Text17->maxLength(), 2);
    EXPECT_EQ(w->Text18->maxLength(), 2);
}

TEST_F(AnalyseTest, EveryCaptionFitsItsControl) {
    set_arcs(1, {});
    f_analyse* w = open();
    for (QLabel* label : w->findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << utf8(label->text());
    for (QPushButton* button : w->findChildren<QPushButton*>()) {
        const QString caption = button->text().remove('&');
        EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + 8, button->width()) << utf8(caption);
    }
    for (int t = 0; t < 5; ++t) {
        const QString caption = w->SSTab1->tabText(t);
        EXPECT_LE(w->SSTab1->tabBar()->fontMetrics().horizontalAdvance(caption),
                  w->SSTab1->tabBar()->tabRect(t).width())
            << utf8(caption);
    }
}

TEST_F(AnalyseTest, ReopeningKeepsTheStateAndAnswersForTheNewArcs) {
    set_arcs(3, {{1, 2}, {2, 3}, {3, 1}});
    f_analyse* w = open();
    EXPECT_EQ(answers(w), QStringList({"Noooo", "Ouiii", "Ouiii", "Ouiii"}));
    AnalysisState* state = &app->analysis_state();
    state->circuits.Nb_Circuits = 1;
    state->levels.Dernier_Niveau = 2;
    show_tab(w, 1);
    w->Text1->setText("1");
    click(w->b_test);
    show_tab(w, 2);

    click(w->b_revenir);
    EXPECT_EQ(find_window<f_analyse>(), nullptr);
    Form2* menu = find_window<Form2>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Text1->text(), "3");
    EXPECT_FALSE(menu->Text1->isEnabled());
    menu->close();

    app->store().Mat_Adj[2][1] = 1;  // as an entry window would
    app->store().Mat_Adj[3][2] = 1;
    app->store().Mat_Adj[1][3] = 1;
    w = open();
    EXPECT_EQ(answers(w), QStringList({"Ouiii", "Noooo", "Ouiii", "Ouiii"}));
    expect_design_state(w);
    EXPECT_EQ(&app->analysis_state(), state);
    EXPECT_EQ(state->circuits.Nb_Circuits, 1);
    EXPECT_EQ(state->levels.Dernier_Niveau, 2);

    app->store().Mat_Adj[3][1] = 0;
    app->store().Mat_Adj[2][1] = 0;
    w->close();  // the title bar: no menu
    QApplication::processEvents();
    EXPECT_EQ(visible_windows(), 0);
    w = open();
    EXPECT_EQ(answers(w), QStringList({"Noooo", "Noooo", "Noooo", "Ouiii"}));
    EXPECT_EQ(&app->analysis_state(), state);
}

TEST_F(AnalyseTest, TesterFillsTheFourAnswers) {
    set_arcs(3, {{1, 2}, {2, 3}});
    f_analyse* w = open();
    show_tab(w, 1);
    const struct {
        std::vector<const char*> path;
        QStringList expected;
    } cases[] = {
        {{"1", "2", "3"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
        {{"1", "2", "3", "1"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
        {{"1", "2", "", "3"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
        {{"1", "2", "3", "", "", "", "", "", "", "7"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
    };
    for (const auto& c : cases) {
        for (QLineEdit* box : path_boxes(w)) box->clear();
        for (size_t k = 0; k < c.path.size(); ++k) path_boxes(w)[k]->setText(c.path[k]);
        click(w->b_test);
        EXPECT_EQ(path_answers(w), c.expected) << c.path.size();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

const Message warning{"Remplissez d'abord correctement le champs précedent !!!", "Attention...", Icon::Warning,
                      Buttons::Ok};
const Message warning_text8{"Remplissez d'abord  correctement le champs précedent !!!", "Attention...", Icon::Warning,
                            Buttons::Ok};

TEST_F(AnalyseTest, EnteringABoxAfterAFaultyOneWarnsOnceAndGoesBackToText1) {
    set_arcs(4, {});
    f_analyse* w = open();
    show_tab(w, 1);
    const auto path = path_boxes(w);
    const struct {
        std::vector<const char*> texts;
        int entered;  // 2..10
        Message shown;
    } cases[] = {
        {{"5"}, 2, warning},
        {{"0"}, 2, warning},
        {{"1", "2", "3", "4"}, 6, warning},  // Text5 empty
        {{"1", "2", "3", "4", "1", "2", "-3"}, 8, warning_text8},
        {{"1", "2", "3", "4", "1", "2", "3", "4", "4.5"}, 10, warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        for (QLineEdit* box : path) box->clear();
        for (size_t k = 0; k < c.texts.size(); ++k) path[k]->setText(c.texts[k]);
        path[0]->setFocus();
        boxes.shown.clear();
        QTest::mouseClick(path[c.entered - 1], Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0], c.shown);
        EXPECT_EQ(QApplication::focusWidget(), w->Text1);
        EXPECT_FALSE(path[c.entered - 1]->hasFocus());
    }
    // Nothing is cleared, and Text1 itself has no check.
    EXPECT_EQ(w->Text9->text(), "4.5");
    boxes.shown.clear();
    w->Text1->setText("9");
    w->Text2->setFocus();
    w->Text1->setFocus();
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(AnalyseTest, TabMovesThroughTheBoxesAndTester) {
    set_arcs(4, {});
    f_analyse* w = open();
    show_tab(w, 1);
    for (QLineEdit* box : path_boxes(w)) box->setText("2");
    w->Text1->setFocus();
    const QWidget* order[] = {w->Text2, w->Text3,  w->Text4, w->Text5, w->Text6,
                              w->Text7, w->b_test, w->Text8, w->Text9, w->Text10};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << utf8(next->objectName());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// While the warning is up, the focus comes back to the box being entered (a
// pending click, the window activated again): none of it warns again.
TEST_F(AnalyseTest, FocusMovesWhileTheWarningIsUpDoNotRaiseItAgain) {
    set_arcs(4, {});
    f_analyse* w = open();
    show_tab(w, 1);
    w->Text1->setText("7");
    w->Text1->setFocus();
    boxes.on_show = [&](const Message&) {
        ASSERT_LE(boxes.shown.size(), 3u) << "the warning loops";
        w->Text2->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w->Text2, Qt::Key_Tab);
        w->Text3->setFocus(Qt::TabFocusReason);
    };
    QTest::mouseClick(w->Text2, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);

    // A modal box takes the activation; the window gets it back while the
    // box closes, or after.
    for (bool back_while_up : {true, false}) {
        SCOPED_TRACE(back_while_up);
        boxes.shown.clear();
        boxes.on_show = [&](const Message&) {
            ASSERT_LE(boxes.shown.size(), 3u) << "the warning loops";
            QDialog box(w);
            box.setModal(true);
            QTimer::singleShot(20, &box, &QDialog::accept);
            box.exec();
            if (back_while_up) {
                w->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            }
        };
        QTest::mouseClick(w->Text2, Qt::LeftButton);
        QApplication::processEvents();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    }

    // The next entry into a box warns again.
    boxes.on_show = nullptr;
    boxes.shown.clear();
    w->Text2->setText("3");
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    EXPECT_FALSE(w->Text2->hasSelectedText());  // Text2 never took the focus
}

}  // namespace
}  // namespace graphe::testing
