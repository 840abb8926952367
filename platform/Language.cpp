#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

std::optional<Language> ParseLanguage(const QString& code)
{
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("ja"))
        return Language::Japanese;
    if (c == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

Language LanguageOfUser(const QStringList& uiLanguages)
{
    for (const QString& l : uiLanguages) {
        // "ja", "ja-JP", "ja_JP.UTF-8"
        const QString primary = l.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (primary == QLatin1String("ja"))
            return Language::Japanese;
        if (primary == QLatin1String("en"))
            return Language::English;
    }
    return Language::English;
}

Language ChooseLanguage(const QString& option, const QString& saved, const QStringList& uiLanguages)
{
    if (const auto l = ParseLanguage(option))
        return *l;
    if (const auto l = ParseLanguage(saved))
        return *l;
    return LanguageOfUser(uiLanguages);
}

QStringList QtTranslationFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath), program + QStringLiteral("/translations"), program};
}

namespace {
// Kept for the program's life: the application holds only pointers.
QTranslator& qtTranslator()
{
    static QTranslator t;
    return t;
}
QTranslator& ownTranslator()
{
    static QTranslator t;
    return t;
}
} // namespace

QString TranslateBeforeStart(Language language, const Text& text)
{
    QTranslator own;
    if (language == Language::English && own.load(QStringLiteral(":/i18n/award-log-print_en.qm"))) {
        const QString t = own.translate(text.context(), text.source());
        if (!t.isEmpty())
            return t;
    }
    return QString::fromUtf8(text.source());
}

void UninstallLanguage()
{
    QCoreApplication::removeTranslator(&qtTranslator());
    QCoreApplication::removeTranslator(&ownTranslator());
}

bool InstallLanguage(Language language)
{
    UninstallLanguage();
    QTranslator& qt = qtTranslator();
    QTranslator& own = ownTranslator();
    if (language == Language::Japanese) {
        for (const QString& folder : QtTranslationFolders())
            if (qt.load(QStringLiteral("qtbase_ja"), folder))
                return QCoreApplication::installTranslator(&qt);
        return false;
    }
    return own.load(QStringLiteral(":/i18n/award-log-print_en.qm")) && QCoreApplication::installTranslator(&own);
}
