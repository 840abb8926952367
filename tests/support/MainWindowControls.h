#pragma once
// The main window's controls as a user reaches them, found by their object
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

struct MainWindowControls {
    explicit MainWindowControls(QMainWindow& form)
    {
        auto find = [&form](auto*& pointer, const char* name) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(pointer)>>;
            pointer = form.findChild<T*>(QLatin1String(name));
        };
        find(pageRangeFrame, "pageRangeFrame");
        find(pageRangeArea, "pageRangeArea");
        find(startPageFrame, "startPageFrame");
        find(startPageEdit, "startPageEdit");
        find(endPageFrame, "endPageFrame");
        find(endPageEdit, "endPageEdit");
        find(listAFrame, "listAFrame");
        find(formatButtons[Format80], "format80");
        find(formatButtons[FormatListB], "formatListB");
        find(formatButtons[Format40], "format40");
        find(formatButtons[FormatElog], "formatElog");
        find(startButton, "startButton");
        find(stopButton, "stopButton");
        find(bandFrame, "bandFrame");
        find(bandBox, "bandBox");
        find(rulesCheck, "rulesCheck");
        find(noCertificationCheck, "noCertificationCheck");
        find(pageCounter, "pageCounter");
        find(remarksFrame, "remarksFrame");
        find(Band, "Band");
        find(Mode, "Mode");
        find(Qra, "Qra");
        find(Qth, "Qth");
        find(Rmk1, "Rmk1");
        find(Rmk2, "Rmk2");
        find(Jcc, "Jcc");
        find(GL, "GL");
        find(contactNumber, "contactNumber");
        find(optionMenu, "optionMenu");
        find(printerSetupAction, "printerSetupAction");
        find(positionTestAction, "positionTestAction");
        find(positionDialogAction, "positionDialogAction");
        find(ruledTestAction, "ruledTestAction");
        find(narrowRowsAction, "narrowRowsAction");
        find(previewAction, "previewAction");
        find(savePdfAction, "savePdfAction");
        find(summaryAction, "summaryAction");
    }

    QGroupBox* pageRangeFrame = nullptr;
    QWidget* pageRangeArea = nullptr;
    QGroupBox* startPageFrame = nullptr;
    QLineEdit* startPageEdit = nullptr;
    QGroupBox* endPageFrame = nullptr;
    QLineEdit* endPageEdit = nullptr;
    QGroupBox* listAFrame = nullptr;
    std::array<QRadioButton*, 4> formatButtons{};
    QPushButton* startButton = nullptr;
    QPushButton* stopButton = nullptr;
    QGroupBox* bandFrame = nullptr;
    QComboBox* bandBox = nullptr;
    QCheckBox* rulesCheck = nullptr;
    QCheckBox* noCertificationCheck = nullptr;
    QLabel* pageCounter = nullptr;
    QGroupBox* remarksFrame = nullptr;
    QCheckBox* Band = nullptr;
    QCheckBox* Mode = nullptr;
    QCheckBox* Qra = nullptr;
    QCheckBox* Qth = nullptr;
    QCheckBox* Rmk1 = nullptr;
    QCheckBox* Rmk2 = nullptr;
    QCheckBox* Jcc = nullptr;
    QCheckBox* GL = nullptr;
    QCheckBox* contactNumber = nullptr;
    QMenu* optionMenu = nullptr;
    QAction* printerSetupAction = nullptr;
    QAction* positionTestAction = nullptr;
    QAction* positionDialogAction = nullptr;
    QAction* ruledTestAction = nullptr;
    QAction* narrowRowsAction = nullptr;
    QAction* previewAction = nullptr;
    QAction* savePdfAction = nullptr;
    QAction* summaryAction = nullptr;
};

inline MainWindowControls ui(QMainWindow& form)
{
    return MainWindowControls(form);
}
