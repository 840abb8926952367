/*
 * Asks for the applicant's callsign only when the model says a question is due. It gives the model
 * the trimmed answer, or an empty one on cancel, and saves a non-empty answer to the settings
 * file, showing any save error.
 */
#include "ui/ApplicantCallsign.h"

#include "ui/MainWindowTexts.h"
#include "model/AppModel.h"
#include "platform/Platform.h"
#include "records/UserSettings.h"

void AskApplicantCallsign(AppModel& model, bool required)
{
    if (!model.callsignToAsk(required))
        return;
    bool ok = false;
    const QString call = platform().askText(MainWindowTexts::AskCallsignTitle, MainWindowTexts::AskCallsign, QString(), &ok).trimmed();
    model.setAnsweredCallsign(ok ? call : QString());
    if (!ok || call.isEmpty())
        return;
    QString error;
    if (!UserSettings::saveCallsign(model.settingsPath(), call, &error))
        platform().messageBox(error);
}
