#pragma once

class AppModel;

// Asks for the applicant's callsign when the model knows none and has not
// asked yet (a HAMLOG CSV names no station, for one), and keeps the answer in
// the user's settings so that it is asked once. Whatever needs the callsign
// (a print, a PDF, recording an application) asks through here; required:
// nothing can go on without it, so a question cancelled before is asked again.
void AskApplicantCallsign(AppModel& model, bool required = false);
