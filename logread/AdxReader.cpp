// ADIF in its XML form (.adx): <ADX><HEADER>...</HEADER><RECORDS><RECORD>
// <CALL>...</CALL>...</RECORD>...</RECORDS></ADX>, elements named as the fields.

#include "logread/AdifFields.h"
#include "logread/LogReadTexts.h"
#include "logread/LogReader.h"

#include <QXmlStreamReader>

namespace {

bool isNamed(QStringView name, QLatin1StringView wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

// The fields of the element just started, up to its end. Elements of an
// application (APP_...) and user-defined ones are not ADIF fields a contact
// takes; an element nested in a field is dropped with its text.
bool readFields(QXmlStreamReader& xml, adif::Values& values)
{
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name.startsWith(QLatin1StringView("APP_"), Qt::CaseInsensitive)
            || isNamed(name, QLatin1StringView("USERDEF"))) {
            xml.skipCurrentElement();
            continue;
        }
        const int field = adif::FieldOf(name);
        QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        if (field >= 0 && values[size_t(field)].isEmpty())
            values[size_t(field)] = std::move(text);
    }
    return !xml.hasError();
}

} // namespace

LogReadResult ReadAdx(const QByteArray& bytes)
{
    LogReadResult r;
    r.opened = true;
    r.kind = LogKind::Adx;
    adif::ContactBuilder builder(r);
    adif::Values values;
    QXmlStreamReader xml(bytes);
    bool inRecord = false;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            const QStringView encoding = xml.documentEncoding();
            r.utf8 = encoding.isEmpty() || isNamed(encoding, QLatin1StringView("UTF-8"))
                || isNamed(encoding, QLatin1StringView("UTF8"));
        } else if (token == QXmlStreamReader::StartElement) {
            // ADX and RECORDS are only gone into.
            if (isNamed(xml.name(), QLatin1StringView("HEADER"))) {
                if (readFields(xml, values))
                    builder.addHeader(values);
            } else if (isNamed(xml.name(), QLatin1StringView("RECORD"))) {
                inRecord = true;
                if (readFields(xml, values)) {
                    builder.addRecord(values);
                    inRecord = false;
                }
            }
        }
    }
    if (xml.hasError()) {
        // A record cut off by the damage is not taken: its fields may be cut too.
        r.addProblem(inRecord ? r.recordsSeen + 1 : 0,
                     LogReadTexts::XmlBroken(xml.lineNumber(), xml.columnNumber(), xml.errorString()));
    }
    return r;
}
