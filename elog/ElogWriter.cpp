#include "elog/ElogWriter.h"

#include "platform/FileTest.h"
#include "elog/ElogTexts.h"
#include "platform/Ansi.h"
#include "print/LogDate.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace T = ElogTexts;

namespace {

const QChar kTab = QLatin1Char('\t');
constexpr int kCallsignWidth = 8;

// Full-width katakana and the marks around them, and their half-width forms
// U+FF61..U+FF9F, in the same order.
const char16_t kFullKana[] = u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
                             u"ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

const QHash<char16_t, char16_t>& kanaTable()
{
    static const QHash<char16_t, char16_t> table = [] {
        QHash<char16_t, char16_t> t;
        constexpr char16_t firstHalf = 0xFF61;
        for (size_t i = 0; kFullKana[i]; ++i)
            t.insert(kFullKana[i], char16_t(firstHalf + i));
        // The combining marks of the decomposed voiced katakana.
        t.insert(0x3099, 0xFF9E);
        t.insert(0x309A, 0xFF9F);
        return t;
    }();
    return table;
}

// A field that held a tab or a line end would split its line or shift its
// columns; such characters become blanks.
void appendCell(QString& line, const QString& text)
{
    const qsizetype start = line.size();
    line += text;
    for (qsizetype i = start; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == kTab || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            line[i] = QLatin1Char(' ');
    }
}

// The same, for a text on its own.
QString cell(QString text)
{
    for (QChar& c : text)
        if (c == kTab || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

// Code page 932 bytes of a line; characters the code page lacks become '?'
// (the encoder's own substitute is no valid character of the code page), and
// so does U+FFFD, which stands for bytes of the work file that were unreadable.
bool isFaithful(QStringView text, QByteArray* bytes)
{
    bool ok = true;
    *bytes = toAnsi(text, &ok);
    return ok && !text.contains(QChar(QChar::ReplacementCharacter));
}

QByteArray encodeLine(const QString& text, bool* mapped)
{
    QByteArray bytes;
    *mapped = isFaithful(text, &bytes);
    if (*mapped)
        return bytes;
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView one = QStringView(text).mid(i, n);
        QByteArray unused;
        if (isFaithful(one, &unused))
            safe += one;
        else
            safe += QLatin1Char('?');
        i += n;
    }
    return toAnsi(safe);
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString systemReason(const std::error_code& ec)
{
    return QString::fromLocal8Bit(ec.message());
}

// The remarks column: the field of the last checked item, in the log's order.
QString ElogRemarksValue(const Record& r, const ElogRemarks& m)
{
    using namespace WorkField;
    const std::pair<bool, int> order[] = {
        {m.Band, Band},    {m.Mode, Mode}, {m.Qra, HisName},         {m.Qth, Qth},
        {m.Rmk1, Remark1}, {m.Rmk2, Remark2}, {m.Jcc, Jcc}, {m.GL, GridLocator},
        {m.contactNumber, QsoNumber},
    };
    QString value;
    for (const auto& [checked, field] : order)
        if (checked)
            value = r[field];
    return value;
}

} // namespace

QString ElogFilePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Log/JARL.txt"));
}

QString NarrowText(QStringView text)
{
    const auto& kana = kanaTable();
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) {
            out += QChar(char16_t(u - 0xFF01 + 0x21));
        } else if (u == 0x3000) {
            out += QLatin1Char(' ');
        } else if (auto it = kana.constFind(u); it != kana.cend()) {
            out += QChar(*it);
        } else if (u >= 0x30A1 && u <= 0x30FA && c.decompositionTag() == QChar::Canonical) {
            // Voiced and semi-voiced katakana: base letter + mark.
            const QString d = c.decomposition();
            const auto base = kana.constFind(d.at(0).unicode());
            const auto mark = kana.constFind(d.at(d.size() - 1).unicode());
            if (d.size() == 2 && base != kana.cend() && mark != kana.cend()) {
                out += QChar(*base);
                out += QChar(*mark);
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

ElogWriter::ElogWriter(const QString& programFolder, const QString& ownCallsign, std::function<ElogRemarks()> remarks)
    : ElogWriter(LogFile{ElogFilePath(programFolder)}, ownCallsign, std::move(remarks))
{
}

ElogWriter::ElogWriter(const LogFile& file, const QString& ownCallsign, std::function<ElogRemarks()> remarks)
    : m_targetPath(file.path)
    , m_ownCallsign(ownCallsign)
    , m_remarks(std::move(remarks))
{
}

ElogWriter::~ElogWriter() = default;

bool ElogWriter::FolderExists(const QString& path)
{
    return QFileInfo(path).exists();
}

bool ElogWriter::fail(const QString& message)
{
    m_failed = true;
    m_errorString = message;
    if (m_elogFile)
        m_elogFile->close();
    return false;
}

bool ElogWriter::ElogOpen()
{
    m_elogLineCount = 0;
    m_committedSize = 0;
    m_unmappableLines = 0;
    m_firstUnmappableLine = -1;

    const QString folder = QFileInfo(m_targetPath).path();
    if (!FolderExists(folder)) {
        std::error_code ec;
        std::filesystem::create_directory(std::filesystem::path(QFile::encodeName(folder).toStdString()), ec);
        if (ec)
            return fail(T::LogFolderNotMade.arg(native(folder), systemReason(ec)));
    }
    if (!QFileInfo(folder).isDir())
        return fail(T::LogFolderIsFile.arg(native(folder)));

    const QString path = m_targetPath;
    m_elogFile = std::make_unique<QFile>(path);
    // A new file, not the old one rewritten: a program still holding the old
    // log keeps what it has.
    if (FileExists(path) && !m_elogFile->remove())
        return fail(T::OldLogNotDeleted.arg(native(path), m_elogFile->errorString()));
    // Unbuffered: each line goes to the system in one write, so a process
    // ended at once loses nothing written and leaves no half line.
    if (!m_elogFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(T::LogNotCreated.arg(native(path), m_elogFile->errorString()));
    m_elogPath = path;

    const QString header = kTab + ElogFileTexts::Title + QStringLiteral("\t\t\t\t\r\n")
                         + kTab + ElogFileTexts::CallsignLabel + kTab + cell(NarrowText(m_ownCallsign)) + QStringLiteral("\t\t\t\t\r\n")
                         + kTab + ElogFileTexts::ColumnHeadings + QStringLiteral("\r\n");
    return writeLine(header, 0);
}

bool ElogWriter::writeLine(const QString& text, qint64 lineNumber)
{
    bool mapped = true;
    const QByteArray bytes = encodeLine(text, &mapped);
    if (!mapped && m_unmappableLines++ == 0)
        m_firstUnmappableLine = lineNumber;

    qint64 done = 0;
    while (done < bytes.size()) {
        // A short write (disk full) is followed by one that fails with the reason.
        const qint64 n = m_elogFile->write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = m_elogFile->errorString();
            // Drop the part of the line that got through: the file keeps whole lines.
            if (done > 0)
                m_elogFile->resize(m_committedSize);
            return fail(T::LogNotWritten.arg(QString::number(m_elogLineCount), native(m_elogPath), reason));
        }
        done += n;
    }
    m_committedSize += done;
    return true;
}

bool ElogWriter::ElogWriteRecord(const Record& record)
{
    if (m_failed)
        return false;
    if (m_elogPath.isEmpty() && !ElogOpen())
        return false;

    const qint64 number = m_elogLineCount + 1;
    const ElogRemarks remarks = m_remarks ? m_remarks() : ElogRemarks{};

    // Built in one buffer: this runs once for every contact of the work file.
    QString line;
    line.reserve(96);
    line += QString::number(number);
    line += kTab;
    appendCell(line, record[WorkField::Jcc]);
    line += kTab;
    const qsizetype callsignStart = line.size();
    appendCell(line, record[WorkField::Callsign]);
    const qsizetype callsignLength = line.size() - callsignStart;
    if (callsignLength < kCallsignWidth)
        line.append(QString(kCallsignWidth - callsignLength, QLatin1Char(' ')));
    line += kTab;
    appendCell(line, MakeLogDate(record[WorkField::Date]));
    line += kTab;
    appendCell(line, record[WorkField::Band]);
    line += kTab;
    appendCell(line, record[WorkField::Mode]);
    line += kTab;
    appendCell(line, ElogRemarksValue(record, remarks));
    line += QLatin1String("\r\n");
    if (!writeLine(line, number))
        return false;
    m_elogLineCount = number;
    return true;
}

ElogWriter::Finish ElogWriter::ElogFinish()
{
    Finish result = Finish::Complete;
    if (m_failed) {
        result = Finish::Failed;
    } else if (m_elogPath.isEmpty()) {
        result = Finish::NothingWritten;
    } else {
        // The user is about to be told the file is complete: make sure the
        // system has it, so a late failure (full disk) is still seen here.
        bool synced = true;
#if defined(Q_OS_UNIX)
        synced = ::fsync(m_elogFile->handle()) == 0 || errno == EINVAL;
#elif defined(Q_OS_WIN)
        synced = ::_commit(m_elogFile->handle()) == 0;
#endif
        const QString syncReason = synced ? QString() : QString::fromLocal8Bit(std::strerror(errno));
        m_elogFile->close();
        if (!synced || m_elogFile->error() != QFileDevice::NoError) {
            fail(T::LogNotClosed.arg(native(m_elogPath), synced ? m_elogFile->errorString() : syncReason));
            result = Finish::Failed;
        }
    }
    m_elogFile.reset();
    m_elogPath.clear();
    m_failed = false;
    return result;
}
