#pragma once
// The product's platform, except that nothing ends the process, starts the menu
// program or waits for a click: a run can be timed again and again.

#include "desktop/QtPlatform.h"

#include <functional>

class BenchPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;

    void messageBox(const QString& text, const QString& title = QString()) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    void endProcess() override;
    void showModal(QDialog& dialog) override;
    QString askSaveFile(const QString& title, const QString& suggested, const QString& filter) override;

    QString saveAs;                              // the answer to "save as"
    std::function<void(QDialog&)> onModal;       // acts at a window shown modally

    int messages = 0;
    int ends = 0;
    int modals = 0;
};
