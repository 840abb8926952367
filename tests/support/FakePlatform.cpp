#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QDialog>

// The double installs itself for its lifetime.
FakePlatform::FakePlatform()
{
    setPlatform(this);
}

FakePlatform::~FakePlatform()
{
    setPlatform(nullptr);
}

void FakePlatform::messageBox(const QString& text, const QString& title)
{
    messages.push_back({text, title.isEmpty() ? kApplicationTitle : title});
    if (onMessage)
        onMessage(messages.back());
}

bool FakePlatform::startDetached(const QString& program, const QStringList& arguments)
{
    started.push_back({program, arguments});
    return startSucceeds;
}

void FakePlatform::endProcess()
{
    ++endProcessCalls;
}

void FakePlatform::setClipboardText(const QString& text)
{
    clipboard = text;
}

void FakePlatform::showModal(QDialog& dialog)
{
    modalShown << dialog.windowTitle();
    if (onModal)
        onModal(dialog);
}

void FakePlatform::showHelp(const QString& helpFile, int context)
{
    helpShown.emplace_back(helpFile, context);
}

void FakePlatform::closeHelp()
{
    ++helpClosed;
}

namespace {
QString nextAnswer(QStringList& answers)
{
    return answers.isEmpty() ? QString() : answers.takeFirst();
}
} // namespace

bool FakePlatform::askYesNo(const QString& text, const QString&)
{
    yesNoAsked << text;
    return !yesNo.isEmpty() && yesNo.takeFirst();
}

QString FakePlatform::askText(const QString&, const QString& label, const QString& text, bool* ok)
{
    questions << label;
    suggestions << text;
    if (ok)
        *ok = !answers.isEmpty();
    return nextAnswer(answers);
}

QString FakePlatform::askOpenFile(const QString& title, const QString& folder, const QString&)
{
    questions << title;
    suggestions << folder;
    return nextAnswer(answers);
}

QString FakePlatform::askSaveFile(const QString& title, const QString& suggested, const QString&)
{
    questions << title;
    suggestions << suggested;
    return nextAnswer(answers);
}

void FakePlatform::doEvents()
{
    ++doEventsCalls;
    if (onDoEvents)
        onDoEvents();
    QCoreApplication::processEvents();
}

QStringList FakePlatform::messageTexts() const
{
    QStringList out;
    for (const Message& m : messages)
        out << m.text;
    return out;
}
