#pragma once
// The League's reference lists (JCC cities, wards, JCG guns and the 47
// prefectures) as one compact table: entries sorted by number, names in one
// string pool. The built-in list comes with the program; a newer list in the
// same format (no_list.json, optionally pref_list.json) in the user's data
// folder takes its place.

#include "award/AwardReference.h"

#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

enum class ReferenceKind : quint8 {
    City,           // 4-digit city
    DesignatedCity, // 4-digit city with wards (and 1001, Tokyo's 23 wards until 2010-03-31)
    TokyoWardCity,  // 100101..100123, a city of its own since 2010-04-01
    Ku,             // 6-digit ward of a designated city
    Gun,            // 5-digit district
};

class ReferenceList {
public:
    struct Entry {
        ReferenceKey key = 0;  // the number packed as AwardReference packs it
        int deletedDate = 0;   // last valid day, YYYYMMDD; 0 while current
        int designatedDate = 0; // DesignatedCity: the first day with wards, YYYYMMDD; 0 unknown
        quint32 nameOffset = 0;
        quint16 nameLength = 0;
        ReferenceKind kind = ReferenceKind::City;
        float lat = 0; // where the list puts it; both 0 when it gives no place
        float lon = 0;

        bool deleted() const { return deletedDate != 0; }
        // japanDate: YYYYMMDD; 0 (unknown) counts as after any deletion.
        bool validOn(int japanDate) const { return !deletedDate || (japanDate && japanDate <= deletedDate); }
    };

    // The list of the files in `folder` (no_list.json, and pref_list.json when
    // there is one, else the built-in prefectures). False with the path and the
    // reason in *error when a file cannot be read or is not a list.
    static bool LoadFolder(const QString& folder, ReferenceList& out, QString* error);
    static bool LoadFiles(const QString& noListPath, const QString& prefListPath, ReferenceList& out, QString* error);

    // The user's list in userFolder when it has a no_list.json that reads; the
    // built-in one otherwise (message() says why when the user's file failed).
    static ReferenceList Load(const QString& userFolder);
    static const ReferenceList& BuiltIn();

    // The list the program uses, read once on its first use: the built-in
    // list unless InstallShared() named a user folder first.
    static const ReferenceList& Shared();
    static void InstallShared(const QString& userFolder);
    // Shared().message(), without reading the list when there is no user's
    // list that could have failed.
    static QString SharedMessage();

    const Entry* find(ReferenceKey key) const;
    const Entry* find(QStringView number) const;
    const std::vector<Entry>& entries() const { return m_entries; }
    QString number(const Entry& e) const { return ReferenceText(e.key); }
    QString name(const Entry& e) const { return m_names.mid(e.nameOffset, e.nameLength); }
    static int prefectureOf(ReferenceKey key); // first two digits, 0 when not a number
    QString prefectureName(int prefecture) const; // 1..47

    bool isBuiltIn() const { return m_builtIn; }
    QString source() const { return m_source; }        // the file read
    QString lastUpdate() const { return m_lastUpdate; } // _meta.last_update, as written
    // "内蔵の連盟リスト、2024-01-01 現在" or the user's file with its date.
    QString description() const;
    // Why the user's list was not used; empty when it was, or there was none.
    QString message() const { return m_message; }

private:
    std::vector<Entry> m_entries;
    QString m_names;
    std::array<QString, 48> m_prefectures;
    QString m_source;
    QString m_lastUpdate;
    QString m_message;
    bool m_builtIn = false;
};
