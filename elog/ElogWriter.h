#pragma once
// The electronic log Log/JARL.txt: a tab-separated list of the kept contacts
// in code page 932 with CR LF line ends, for a spreadsheet or to print as is.
//
// Every record line reaches the file whole, in one write, before
// ElogWriteRecord returns: a run the user stops ends the process at once,
// and the file must then hold every line written so far and no half line.
// Nothing here talks to the user; failures come back as false + errorString().

#include "records/WorkFile.h"
#include "print/RowFormat.h"

#include <QFile>
#include <QString>
#include <functional>
#include <memory>

// The remarks items of the main window, checked (true) or not.
using ElogRemarks = RemarkItems;

// programFolder/Log/JARL.txt, in the letter case the file is created with.
QString ElogFilePath(const QString& programFolder);

// Full-width ASCII, the ideographic space and full-width katakana (voiced ones
// as base + mark) to their half-width forms; everything else unchanged.
QString NarrowText(QStringView text);

class ElogWriter {
public:
    ElogWriter(const QString& programFolder, const QString& ownCallsign,
            std::function<ElogRemarks()> remarks);
    // Writes to a log file of any name instead of the program folder's JARL.txt.
    struct LogFile {
        QString path;
    };
    ElogWriter(const LogFile& file, const QString& ownCallsign, std::function<ElogRemarks()> remarks);
    ~ElogWriter();
    ElogWriter(const ElogWriter&) = delete;
    ElogWriter& operator=(const ElogWriter&) = delete;

    // Appends one record line; the first call creates the file and its header.
    bool ElogWriteRecord(const Record& record);

    enum class Finish { Complete, NothingWritten, Failed };
    // Closes the file. NothingWritten: no record came, no file was touched.
    // Afterwards the next record starts a new file.
    Finish ElogFinish();

    // True when the folder entry exists, folder or not.
    static bool FolderExists(const QString& path);

    QString elogPath() const { return m_elogPath; }  // empty while no log is open
    qint64 elogLineCount() const { return m_elogLineCount; }
    bool failed() const { return m_failed; }
    QString errorString() const { return m_errorString; }

    // Records (0 = the header) holding characters code page 932 lacks;
    // those characters were written as '?'.
    int unmappableLines() const { return m_unmappableLines; }
    qint64 firstUnmappableLine() const { return m_firstUnmappableLine; }

private:
    bool ElogOpen();
    bool writeLine(const QString& text, qint64 lineNumber);
    bool fail(const QString& message);

    QString m_targetPath;
    QString m_ownCallsign;
    std::function<ElogRemarks()> m_remarks;

    QString m_elogPath;
    std::unique_ptr<QFile> m_elogFile;
    qint64 m_elogLineCount = 0;
    qint64 m_committedSize = 0;  // bytes of complete lines in the file
    bool m_failed = false;
    QString m_errorString;
    int m_unmappableLines = 0;
    qint64 m_firstUnmappableLine = -1;
};
