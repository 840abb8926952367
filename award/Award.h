#pragma once
// The awards a contact list can be printed for.

#include <QString>
#include <optional>

enum class Award { All, Jcc, Jcg, Waja };

// "all", "jcc", "jcg", "waja" as given on the command line (any case), or the
// window's captions "全交信", "JCC", "JCG", "WAJA"; nothing for anything else.
std::optional<Award> ParseAward(const QString& text);
// The command-line name: "all", "jcc", "jcg", "waja".
QString AwardName(Award award);
// The window's caption: "全交信", "JCC", "JCG", "WAJA".
QString AwardCaption(Award award);
// What a contact needs to count for the award, for a user whose list came out empty.
QString AwardNeeds(Award award);
