#pragma once
// Runs a tool of this machine (poppler's pdfinfo, pdftotext, pdffonts) on the
// test's files and returns what it wrote to standard output, or empty when it
// did not finish in time. Under wine the Linux tool is run through wine's own
// call for Linux programs, with the paths of existing files in Linux form.

#include <QString>
#include <QStringList>

QString tool(const QString& program, const QStringList& args);
