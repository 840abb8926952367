#include "desktop/QtPlatform.h"
#include "desktop/DesktopTexts.h"

#include "platform/ClipboardHandOver.h"
#include "platform/PrinterObject.h"
#include "platform/RawCommandLine.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTextBrowser>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
// Long enough for a manager to copy a path, short enough not to hold up the menu.
constexpr int kClipboardHandOverMs = 2000;
}

QtPlatform::QtPlatform(std::unique_ptr<PrinterObject> printer)
    : m_printer(std::move(printer))
{
}

QtPlatform::~QtPlatform()
{
    delete m_help;
}

void QtPlatform::messageBox(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? kApplicationTitle : title, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtPlatform::startDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
#if defined(Q_OS_WIN)
    // The raw command line goes back as it came, not quoted again, after one
    // blank: QProcess would put two before native arguments.
    auto line = std::make_shared<std::wstring>(
        CommandLineFor(program, arguments.join(QLatin1Char(' '))).toStdWString());
    process.setCreateProcessArgumentsModifier([line](QProcess::CreateProcessArguments* a) {
        a->arguments = line->data();
    });
#else
    process.setArguments(arguments);
#endif
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    return process.startDetached();
}

void QtPlatform::endProcess()
{
    // At once: no further window events, no destructors of half-finished work.
    // What was written through C stdio is flushed; our own files flush as they write.
    // Pages handed to the printer must not be lost with the process.
    if (m_printer)
        m_printer->flush();
    // Nor the text on the clipboard (the log's path) that the user pastes
    // after the program has gone.
    handOverClipboard(kClipboardHandOverMs);
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtPlatform::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

void QtPlatform::showHelp(const QString& helpFile, int context)
{
    if (!m_help) {
        m_help = new QTextBrowser;
        m_help->setAttribute(Qt::WA_DeleteOnClose);
        m_help->setWindowTitle(kApplicationTitle + DesktopTexts::HelpTitleSuffix);
        m_help->resize(560, 480);
        m_help->setOpenExternalLinks(false);
    }
    if (!QFileInfo::exists(helpFile)) {
        m_help->setHtml(DesktopTexts::HelpMissing.arg(helpFile.toHtmlEscaped()));
    } else {
        QUrl url = QUrl::fromLocalFile(helpFile);
        url.setFragment(QStringLiteral("ctx%1").arg(context));
        m_help->setSource(url);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void QtPlatform::closeHelp()
{
    if (m_help)
        m_help->close();
}

void QtPlatform::showModal(QDialog& dialog)
{
    dialog.exec();
}

bool QtPlatform::askYesNo(const QString& text, const QString& title)
{
    return QMessageBox::question(QApplication::activeWindow(), title.isEmpty() ? kApplicationTitle : title, text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QString QtPlatform::askText(const QString& title, const QString& label, const QString& text, bool* ok)
{
    return QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? kApplicationTitle : title, label,
                                 QLineEdit::Normal, text, ok);
}

QString QtPlatform::askOpenFile(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString QtPlatform::askSaveFile(const QString& title, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
}

void QtPlatform::doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

PrinterObject& QtPlatform::printer()
{
    return *m_printer;
}
