// The electronic-log writer on the records the print run would hand it. The
// input is a work file; its last two bytes (when there are two) choose the
// checked remarks items and whether only the first record's band is selected.
//
// Properties: JARL.txt has exactly three header lines plus one line per
// selected record, every line ends in CR LF and nothing else breaks a line;
// record lines have seven columns, numbered from 1, the callsign padded to at
// least eight characters, the log date of MakeLogDate; the own callsign in the
// header is in half-width form; the file is sound code page 932. NarrowText
// leaves no full-width ASCII or ideographic space and changes nothing on a
// second pass.

#include "FuzzSupport.h"
#include "records/WorkFile.h"
#include "elog/ElogTexts.h"
#include "elog/ElogWriter.h"
#include "platform/Ansi.h"
#include "print/LogDate.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace {

void checkNarrow(const QString& text)
{
    const QString narrow = NarrowText(text);
    FUZZ_CHECK(NarrowText(narrow) == narrow);
    FUZZ_CHECK(narrow.size() >= text.size() && narrow.size() <= 2 * text.size());
    for (QChar c : narrow)
        FUZZ_CHECK(!(c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) && c.unicode() != 0x3000);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].unicode() < 0x80)
            FUZZ_CHECK(narrow.contains(text[i]));
}

// What a cell of the file holds: tabs and line ends would break the layout.
QString cell(QString text)
{
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

// A line is compared in full only where the code page holds every character.
bool representable(const QString& text)
{
    return !text.contains(QChar::ReplacementCharacter) && fromAnsi(toAnsi(text)) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString programFolder = folder.path();
    QDir(programFolder + QStringLiteral("/Log")).removeRecursively();

    FuzzedDataProvider fdp(data, size);
    const uint16_t choice = size >= 2 ? fdp.ConsumeIntegral<uint16_t>() : 0;
    const std::vector<uint8_t> rest = fdp.ConsumeRemainingBytes<uint8_t>();
    QByteArray work(reinterpret_cast<const char*>(rest.data()), qsizetype(rest.size()));

    ElogRemarks remarks;
    bool* items[] = {&remarks.Band, &remarks.Mode, &remarks.Qra, &remarks.Qth, &remarks.Rmk1,
                     &remarks.Rmk2, &remarks.Jcc, &remarks.GL, &remarks.contactNumber};
    for (int i = 0; i < 9; ++i)
        *items[i] = choice & (1u << i);
    const bool oneBand = choice & 0x8000;

    // The print run's walk: every record, filtered by band.
    QBuffer buffer(&work);
    buffer.open(QIODevice::ReadOnly);
    RecordReader reader(&buffer);
    std::vector<Record> selected;
    Record r;
    QString band;
    QString ownCallsign;
    bool first = true;
    while (reader.next(r)) {
        if (first) {
            band = r[WorkField::Band];
            ownCallsign = r[1]; // any text will do as the station's own callsign
            first = false;
        }
        if (!oneBand || r[WorkField::Band] == band)
            selected.push_back(r);
    }
    checkNarrow(ownCallsign);

    ElogWriter log(programFolder, ownCallsign, [&] { return remarks; });
    for (const Record& s : selected) {
        checkNarrow(s[WorkField::Callsign]);
        FUZZ_CHECK(log.ElogWriteRecord(s));
    }
    const ElogWriter::Finish finish = log.ElogFinish();
    const QString path = ElogFilePath(programFolder);
    if (selected.empty()) {
        FUZZ_CHECK(finish == ElogWriter::Finish::NothingWritten);
        FUZZ_CHECK(!QFile::exists(path));
        return 0;
    }
    FUZZ_CHECK(finish == ElogWriter::Finish::Complete);

    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    FUZZ_CHECK(bytes.endsWith("\r\n"));
    // Sound code page 932 throughout: what it cannot hold is written as '?'.
    bool sound = false;
    FUZZ_CHECK(!fromAnsi(bytes, &sound).contains(QChar::ReplacementCharacter) && sound);
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    FUZZ_CHECK(lines.size() == 3 + qsizetype(selected.size()));
    for (QByteArray& line : lines) {
        FUZZ_CHECK(line.endsWith('\r'));
        line.chop(1);
        FUZZ_CHECK(!line.contains('\r'));
    }

    FUZZ_CHECK(fromAnsi(lines[0]) == u'\t' + ElogFileTexts::Title + QStringLiteral("\t\t\t\t"));
    const QString station = u'\t' + ElogFileTexts::CallsignLabel + u'\t' + cell(NarrowText(ownCallsign)) + QStringLiteral("\t\t\t\t");
    if (representable(station))
        FUZZ_CHECK(fromAnsi(lines[1]) == station);
    FUZZ_CHECK(lines[1].count('\t') == 6);
    FUZZ_CHECK(fromAnsi(lines[2]) == u'\t' + ElogFileTexts::ColumnHeadings);

    for (size_t i = 0; i < selected.size(); ++i) {
        const Record& s = selected[i];
        const QByteArray& line = lines[qsizetype(3 + i)];
        const QList<QByteArray> columns = line.split('\t');
        FUZZ_CHECK(columns.size() == 7);
        FUZZ_CHECK(columns[0] == QByteArray::number(qulonglong(i + 1)));
        const QString callsign = cell(s[WorkField::Callsign]);
        const QString padded = callsign.size() < 8 ? callsign + QString(8 - callsign.size(), u' ') : callsign;
        QString remark;
        const int fields[] = {WorkField::Band, WorkField::Mode, WorkField::HisName, WorkField::Qth, WorkField::Remark1,
                              WorkField::Remark2, WorkField::Jcc, WorkField::GridLocator, WorkField::QsoNumber};
        for (int k = 0; k < 9; ++k)
            if (*items[k])
                remark = s[fields[k]];
        const QString expected = QString::number(i + 1) + u'\t' + cell(s[WorkField::Jcc]) + u'\t' + padded + u'\t'
                               + cell(MakeLogDate(s[WorkField::Date])) + u'\t' + cell(s[WorkField::Band]) + u'\t'
                               + cell(s[WorkField::Mode]) + u'\t' + cell(remark);
        if (representable(expected))
            FUZZ_CHECK(fromAnsi(line) == expected);
        else
            FUZZ_CHECK(fromAnsi(columns[2]).size() >= 8);
    }
    return 0;
}
