#pragma once
// The awards a contact list can be printed for, and the rule table each one
// is judged by: the list, the summary, the map and top-ups all read it.

#include "platform/Text.h"

#include <QString>
#include <optional>
#include <span>

enum class Award { All, Jcc, Jcg, Waja, Ajd, Aja, AjaYear, Waca, Waga };

// How an award chooses its contacts from those that count.
enum class AwardChoice {
    Everything,        // every contact, in the log's order
    EarliestPerPlace,  // the earliest counting contact of each reference
    StationOncePerPlace, // AJA: as many places as possible, each station once
    EveryExisting,     // WACA, WAGA: the earliest of each reference still existing at the last one
};

// Which reference a contact counts for.
enum class AwardPlace {
    None,       // Award::All
    City,       // JCC: city, a ward counting for its city
    Gun,        // JCG
    Prefecture, // WAJA: STATE, else CNTY's prefecture
    CallArea,   // AJD: the prefecture's call area, else the call's digit
    Finest,     // AJA: ward, city or gun as it is
};

struct AwardRules {
    Award award;
    const char* name;        // the command line's: "jcc", "aja-year"
    Text caption;            // the window's: "JCC", "年間AJA"
    AwardChoice choice;
    AwardPlace place;
    bool needsQsl;        // false: every contact counts, whatever the QSL choice
    bool needsTwoBands;   // the listed contacts must span two bands
    bool seasonal;        // one season, 1 April to 31 March (Japan date)
    int firstClass;       // references the first class needs; 0: every one that exists
    int classStep;        // references a further class (sticker) needs; 0: none
    int topClass;         // the highest class; 0: none
};

const AwardRules& RulesOf(Award award);
std::span<const AwardRules> AllAwardRules();
// A League award (every award but the list of all contacts).
inline bool IsLeagueAward(Award award) { return award != Award::All; }

// "all", "jcc", "jcg", "waja", "ajd", "aja", "aja-year", "waca", "waga" as
// given on the command line (any case), or the window's captions; nothing for
// anything else.
std::optional<Award> ParseAward(const QString& text);
// The command-line name.
QString AwardName(Award award);
// The window's caption: "全交信", "JCC", ..., "年間AJA".
QString AwardCaption(Award award);
// What a contact needs to count for the award, for a user whose list came out empty.
QString AwardNeeds(Award award);
