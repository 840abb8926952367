#pragma once
// Reads a log into contacts: a logger's ADIF export (.adi text or .adx XML) or
// the family's work file. Plain functions without windows or message boxes;
// what was odd comes back in the result for the caller to show.
//
// Damaged input is read as far as it goes: each fault is reported with the
// contact it was found in, and reading goes on with the rest of the file.

#include "records/Contact.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

class QIODevice;

enum class LogKind { Adi, Adx, WorkFile, HamlogCsv };

struct LogProblem {
    qint64 record = 0; // 1-based contact number in the file; 0 = header or the file as a whole
    QString text;      // Japanese, for the user
};

struct LogReadResult {
    bool opened = false;
    QString error;             // why the file could not be read at all (path and reason, Japanese)
    LogKind kind = LogKind::Adi;
    ContactList contacts;      // in the order of the file
    QString stationCallsign;   // first non-empty STATION_CALLSIGN, header first
    QString operatorCallsign;  // first non-empty OPERATOR, header first
    bool utf8 = true;          // the text was UTF-8; false: code page 932
    qint64 recordsSeen = 0;    // records found: the contacts plus the skipped ones
    int skippedNoCall = 0;     // records dropped for want of a CALL
    int skippedNoDate = 0;     // records with a CALL dropped for want of a QSO_DATE
    int lengthsAsCharacters = 0; // fields whose length counted characters, not bytes
    qint64 problemCount = 0;   // every problem found; only the first kMaxProblemTexts keep a text
    std::vector<LogProblem> problems;

    static constexpr int kMaxProblemTexts = 100;

    void addProblem(qint64 record, QString text);
    // One message naming what was odd (counts, the first few problems);
    // empty when nothing was.
    QString summary() const;
};

// The kind from the file name's extension (.adi/.adif, .adx, .csv); for any other
// name from the first bytes: "<ADX" or an XML declaration is ADX, "<EOH>" or
// "<CALL:" is ADI, anything else the work file.
LogKind GuessLogKind(const QString& path, QByteArrayView head);

// Reads the whole file and hands it to the reader of its kind.
LogReadResult ReadLogFile(const QString& path);
LogReadResult ReadAdi(const QByteArray& bytes);
LogReadResult ReadAdx(const QByteArray& bytes);
// The CSV the Japanese logger HAMLOG writes (logread/HamlogCsvReader.h).
LogReadResult ReadHamlogCsv(const QByteArray& bytes);
// The work file (20 comma-separated fields a line, code page 932) through the
// print run's own RecordReader: every record in the file's order, none
// skipped; no DXCC (-1) and no time.
LogReadResult ReadWorkFileContacts(QIODevice* device);
