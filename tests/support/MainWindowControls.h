#pragma once
// The main window's controls as a user reaches them, found by their design
// names: tests click and read them without the window handing them out.

#include "sheet/SheetFormat.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <array>

struct Form1Controls {
    explicit Form1Controls(QMainWindow& form)
    {
        auto find = [&form](auto*& pointer, const char* name) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(pointer)>>;
            pointer = form.findChild<T*>(QLatin1String(name));
        };
        find(Frame1, "Frame1");
        find(Picture2, "Picture2");
        find(Frame2, "Frame2");
        find(Text1, "Text1");
        find(Frame3, "Frame3");
        find(Text2, "Text2");
        find(Frame5, "Frame5");
        find(Option1[Format80], "Option1_0");
        find(Option1[FormatListB], "Option1_1");
        find(Option1[Format40], "Option1_2");
        find(Option1[FormatElog], "Option1_3");
        find(Command1, "Command1");
        find(Command2, "Command2");
        find(Frame3d3, "Frame3d3");
        find(Combo1, "Combo1");
        find(Check1, "Check1");
        find(Check3d1, "Check3d1");
        find(Panel3d3, "Panel3d3");
        find(Frame4, "Frame4");
        find(Band, "Band");
        find(Mode, "Mode");
        find(Qra, "Qra");
        find(Qth, "Qth");
        find(Rmk1, "Rmk1");
        find(Rmk2, "Rmk2");
        find(Jcc, "Jcc");
        find(GL, "GL");
        find(kousinbangou, "kousinbangou");
        find(option_x, "option_x");
        find(Printer_set, "Printer_set");
        find(psition_set, "psition_set");
        find(p_p, "p_p");
        find(test_keisen, "test_keisen");
        find(kankakuset, "kankakuset");
        find(print_preview, "print_preview");
        find(pdf_save, "pdf_save");
        find(summary_show, "summary_show");
    }

    QGroupBox* Frame1 = nullptr;
    QWidget* Picture2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QGroupBox* Frame5 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame3d3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check3d1 = nullptr;
    QLabel* Panel3d3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QCheckBox* Band = nullptr;
    QCheckBox* Mode = nullptr;
    QCheckBox* Qra = nullptr;
    QCheckBox* Qth = nullptr;
    QCheckBox* Rmk1 = nullptr;
    QCheckBox* Rmk2 = nullptr;
    QCheckBox* Jcc = nullptr;
    QCheckBox* GL = nullptr;
    QCheckBox* kousinbangou = nullptr;
    QMenu* option_x = nullptr;
    QAction* Printer_set = nullptr;
    QAction* psition_set = nullptr;
    QAction* p_p = nullptr;
    QAction* test_keisen = nullptr;
    QAction* kankakuset = nullptr;
    QAction* print_preview = nullptr;
    QAction* pdf_save = nullptr;
    QAction* summary_show = nullptr;
};

inline Form1Controls ui(QMainWindow& form)
{
    return Form1Controls(form);
}
