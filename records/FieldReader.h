#pragma once
// Sequential reader of comma-separated fields, shared by the environment file
// and the work file. A field ends at a comma or a line end; blanks before it are
// skipped; a field in double quotes may hold commas (and line ends) and loses
// its quotes. Works on bytes: in code page 932 no trail byte can be a comma,
// a quote, a blank, CR or LF, so fields are cut before they are decoded.

#include <QByteArray>
#include <QString>

class QIODevice;

class FieldReader {
public:
    explicit FieldReader(QIODevice* device);

    // True when no byte is left.
    bool atEnd();

    // The next field's bytes, quotes removed. *lineEnded tells whether a line end
    // (or the end of the file) ended it; *quoted whether it was in quotes.
    QByteArray readRawField(bool* lineEnded = nullptr, bool* quoted = nullptr);
    // The same into a buffer the caller keeps, so that its memory is reused.
    void readRawField(QByteArray& field, bool* lineEnded, bool* quoted);
    // The same, decoded from code page 932.
    QString readField(bool* lineEnded = nullptr);
    // The next field as a decimal number. An empty field is 0. A field that is not
    // a number gives 0 with *ok false; *text then holds it for the message.
    double readNumber(bool* ok, QString* text = nullptr, bool* lineEnded = nullptr);

    // Skips to just after the next line end (quotes are not looked at).
    void skipLine();

    // A read error of the device (not the end of the file).
    bool deviceError() const { return m_deviceError; }

private:
    int peek();
    int get();
    bool fill();

    QIODevice* m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    bool m_deviceError = false;
};

// A decimal number as the readers accept it: optional blanks, sign, digits,
// fraction, exponent. Empty or blank text is 0. Returns false for anything else.
bool parseDecimal(QByteArrayView text, double* value);
