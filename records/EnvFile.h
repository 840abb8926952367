#pragma once
// The family's environment file: "#90" the applicant's callsign, "#91" the
// vertical and "#92" the horizontal print-position correction (millimetres).
// Every other line belongs to other programs and is never changed.

#include <QList>
#include <QString>
#include <utility>

struct EnvValues {
    QString ownCallsign;
    float verticalCorrection = 0.0f;
    float horizontalCorrection = 0.0f;
};

struct EnvReadResult {
    bool opened = false;
    // The first "#91"/"#92" value that is not a number, as "#91,abc"; that
    // correction keeps its previous value.
    QString badEntry;
    bool ok() const { return opened && badEntry.isEmpty(); }
};

// Field-wise reading. The start-up reader also takes "#90"; the correction
// reader only "#91" and "#92". Entries missing from the file leave values as
// they are; when a key occurs twice the last one wins.
EnvReadResult ReadEnvStartup(const QString& path, EnvValues& values);
EnvReadResult ReadEnvCorrections(const QString& path, EnvValues& values);

// Line-wise reading for the position dialog: the texts after "#91," and "#92,"
// unconverted. found* tell whether such a line exists. False if unreadable.
struct CorrectionTexts {
    QString vertical;
    QString horizontal;
    bool verticalFound = false;
    bool horizontalFound = false;
};
bool ReadCorrectionTexts(const QString& path, CorrectionTexts& texts);

// Replaces every "#91," line by "#91," + vertical and every "#92," line by
// "#92," + horizontal; every other byte stays as it was. The new contents are
// written to a temporary file beside it and renamed over the old one, so that
// the file is always either the old or the new one, complete.
struct EnvRewriteResult {
    bool ok = false;
    QString error;          // what went wrong, for the user
    int verticalLines = 0;  // lines replaced
    int horizontalLines = 0;
};
EnvRewriteResult RewriteCorrections(const QString& path, const QString& vertical, const QString& horizontal);

// The same safe rewrite for the user's own settings file: each key's lines
// ("#90") become key + "," + value, and a key without a line is added at the
// end. Only for a file the program alone writes.
EnvRewriteResult RewriteEnvEntries(const QString& path, const QList<std::pair<QString, QString>>& entries);

// For tests that end the process part-way through a rewrite: called as the
// rewrite passes each step. Unset in the program.
enum class EnvRewriteStep { StaleCopyRemoved, CopyCreated, CopyHalfWritten, CopySynced, CopyPermissionsSet, Renamed };
using EnvRewriteStepHook = void (*)(EnvRewriteStep);
void SetEnvRewriteStepHook(EnvRewriteStepHook hook);

// Name of the temporary copy: the path with its last three characters replaced
// by "tmp" (never the file itself).
QString EnvTemporaryPath(const QString& path);
