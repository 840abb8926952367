#pragma once
// A text people read, kept where it is defined (the *Texts.h headers) and
// translated where it is used: the translator is installed after the program
// starts, so a text must not be turned into a QString at static-init time.
//
//   inline constexpr Text Saved = AWARD_TEXT("PrintTexts", "保存しました。\n%1");
//   ... QMessageBox::information(this, title, PrintTexts::Saved.arg(path));
//
// The source text is the Japanese one; the context names the header's
// namespace. lupdate reads AWARD_TEXT as QT_TRANSLATE_NOOP (the build passes
// -tr-function-alias), so every text lands in translations/*.ts. Where the
// program runs without a translator (the family's start) the source is shown.

#include <QCoreApplication>
#include <QString>

#include <utility>

class Text {
public:
    constexpr Text(const char* context, const char* source) : m_context(context), m_source(source) {}

    QString toString() const { return QCoreApplication::translate(m_context, m_source); }
    operator QString() const { return toString(); }

    template <typename... Args>
    QString arg(Args&&... args) const
    {
        return toString().arg(std::forward<Args>(args)...);
    }

    const char* context() const { return m_context; }
    const char* source() const { return m_source; }

private:
    const char* m_context;
    const char* m_source;
};

inline QString operator+(const Text& a, const Text& b) { return a.toString() + b.toString(); }
inline QString operator+(const Text& a, const QString& b) { return a.toString() + b; }
inline QString operator+(const QString& a, const Text& b) { return a + b.toString(); }
inline bool operator==(const Text& a, const QString& b) { return a.toString() == b; }
inline bool operator==(const QString& a, const Text& b) { return a == b.toString(); }

#define AWARD_TEXT(context, source) Text{context, source}
