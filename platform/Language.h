#pragma once
// The language people are spoken to in. Japanese is the source language;
// English is its translation, built into the program. Qt's own parts (standard
// buttons, the file and printer dialogs) follow through Qt's own translation.
// The sheet, JARL.txt, the files the program keeps and the exit codes are the
// same in every language.

#include "platform/Text.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class Language { Japanese, English };

// "ja" or "en" (as --lang and the settings file take them); nothing else.
std::optional<Language> ParseLanguage(const QString& code);
QString LanguageCode(Language language);

// The user's languages, most wanted first, as QLocale::system().uiLanguages()
// gives them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the UI language on
// Windows): the first that is Japanese or English; English when neither is.
Language LanguageOfUser(const QStringList& uiLanguages);

// --lang, else the choice kept in the settings, else the user's.
Language ChooseLanguage(const QString& option, const QString& saved, const QStringList& uiLanguages);

// Installs the translations for the language on the running application:
// Qt's own Japanese (qtbase_ja) for Japanese, the program's for English.
// False when one was not found (the texts then stay in the source language).
bool InstallLanguage(Language language);

// A text in the language before the application exists (nothing can be
// installed yet): what the program says before Qt starts.
QString TranslateBeforeStart(Language language, const Text& text);

// Takes both translations away again: the source language throughout.
void UninstallLanguage();

// The folders searched for Qt's own translations: Qt's, then the program's
// (the Windows package carries them next to the program).
QStringList QtTranslationFolders();
