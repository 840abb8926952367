<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ApplicationStripTexts</name>
    <message>
        <source>申請</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>前回までの申請分を除く</source>
        <translation>Leave out earlier applications</translation>
    </message>
    <message>
        <source>同じアワード・同じバンドで申請済みにした照合番号を除き、新しいものだけを 1 から並べます</source>
        <translation>Lists only new references, numbered from 1, leaving out those already applied for with the same award and band</translation>
    </message>
    <message>
        <source>除外マーク</source>
        <translation>Exclusion mark</translation>
    </message>
    <message>
        <source>HAMLOG の QSL 欄の 1 文字目がこの文字の交信はアワードに数えません (空: なし)</source>
        <translation>Contacts whose HAMLOG QSL column starts with this character are not counted (empty: none)</translation>
    </message>
    <message>
        <source>申請済みにする</source>
        <translation>Mark as applied</translation>
    </message>
    <message>
        <source>最後の申請を取り消す</source>
        <translation>Take back the last application</translation>
    </message>
    <message>
        <source>この %1 の一覧 (照合番号 %2 件) を申請済みとして記録しますか?
記録すると「前回までの申請分を除く」で次の申請から除かれます。</source>
        <translation>Record this %1 list (%2 reference(s)) as applied for?
Once recorded, &quot;Leave out earlier applications&quot; leaves them out of the next application.</translation>
    </message>
    <message>
        <source>%1 の照合番号 %2 件を申請済みとして記録しました。
%3</source>
        <translation>Recorded %2 %1 reference(s) as applied for.
%3</translation>
    </message>
    <message>
        <source>最後に記録した申請を取り消しますか?</source>
        <translation>Take back the last recorded application?</translation>
    </message>
    <message>
        <source>%1 (バンド: %2) %3 の申請 (照合番号 %4 件) を取り消しました。</source>
        <translation>Took back the %1 application (band: %2) of %3 (%4 reference(s)).</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>all</translation>
    </message>
    <message>
        <source>除外マークを設定ファイルに保存できません:
%1</source>
        <translation>Cannot save the exclusion mark in the settings file:
%1</translation>
    </message>
</context>
<context>
    <name>ApplicationTexts</name>
    <message>
        <source>申請の記録「%1」が壊れています (%2)。
このファイルには手を付けていません。直すか別の場所へ移すまで、申請は記録できません。</source>
        <translation>The application history &quot;%1&quot; is damaged (%2).
The file has been left untouched. No application can be recorded until it is repaired or moved elsewhere.</translation>
    </message>
    <message>
        <source>JSON として読めません: %1、%2 バイト目</source>
        <translation>not readable as JSON: %1, at byte %2</translation>
    </message>
    <message>
        <source>全体が { } で囲まれた形ではありません</source>
        <translation>the whole file is not enclosed in { }</translation>
    </message>
    <message>
        <source>&quot;applications&quot; の一覧がありません</source>
        <translation>there is no &quot;applications&quot; list</translation>
    </message>
    <message>
        <source>%1 番目の申請の %2 が読めません</source>
        <translation>the %2 of application %1 cannot be read</translation>
    </message>
    <message>
        <source>%1 番目の申請の %2 番目の照合番号 (&quot;reference&quot;) が読めません</source>
        <translation>reference %2 (&quot;reference&quot;) of application %1 cannot be read</translation>
    </message>
    <message>
        <source>申請の記録「%1」を読めません: %2</source>
        <translation>Cannot read the application history &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>申請の記録「%1」を書けません: %2。前の記録はそのまま残っています</source>
        <translation>Cannot write the application history &quot;%1&quot;: %2. The previous history is kept as it was</translation>
    </message>
    <message>
        <source>申請の記録のフォルダー「%1」を作れません</source>
        <translation>Cannot create the folder for the application history &quot;%1&quot;</translation>
    </message>
    <message>
        <source>申請者のコールサインがないため、申請を記録できません</source>
        <translation>The application cannot be recorded: the applicant&apos;s callsign is not known</translation>
    </message>
    <message>
        <source>一覧に照合番号がないため、申請として記録するものがありません (全交信の一覧は記録できません)</source>
        <translation>The list holds no reference numbers, so there is no application to record (a list of all contacts cannot be recorded)</translation>
    </message>
    <message>
        <source>取り消す申請がありません</source>
        <translation>There is no application to take back</translation>
    </message>
</context>
<context>
    <name>AwardTexts</name>
    <message>
        <source>全交信</source>
        <translation>All contacts</translation>
    </message>
    <message>
        <source>JCC</source>
        <translation>JCC</translation>
    </message>
    <message>
        <source>JCG</source>
        <translation>JCG</translation>
    </message>
    <message>
        <source>WAJA</source>
        <translation>WAJA</translation>
    </message>
    <message>
        <source>日本の局は日本時間、ほかは UTC</source>
        <translation>JST for JA, UTC for DX</translation>
    </message>
    <message>
        <source>すべて UTC</source>
        <translation>All in UTC</translation>
    </message>
    <message>
        <source>すべて日本時間</source>
        <translation>All in JST</translation>
    </message>
    <message>
        <source>QSL の届いた (QSL_RCVD、LOTW_QSL_RCVD、EQSL_QSL_RCVD のどれかが Y か V の) 日本の局との交信で、</source>
        <translation>Counts confirmed contacts with Japanese stations (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y or V) </translation>
    </message>
    <message>
        <source>CNTY に JCC 番号 (市は 4 桁、区は 6 桁) のあるもののうち、連盟のリストで交信日 (日本時間) に有効なものを数えます。</source>
        <translation>whose CNTY holds a JCC number (4 digits for a city, 6 for a ward) valid on the contact date (JST) in the League&apos;s list.</translation>
    </message>
    <message>
        <source>CNTY に JCG 番号 (郡は 5 桁) のあるもののうち、連盟のリストで交信日 (日本時間) に有効なものを数えます。</source>
        <translation>whose CNTY holds a JCG number (5 digits, for a gun or rural district) valid on the contact date (JST) in the League&apos;s list.</translation>
    </message>
    <message>
        <source>STATE に都道府県番号 (01〜47) のあるもの、STATE がなければ CNTY の JCC・JCG 番号の都道府県で数えます。</source>
        <translation>by the prefecture number (01-47) in STATE or, without STATE, by the prefecture of the JCC or JCG number in CNTY.</translation>
    </message>
    <message>
        <source>連盟のリストにありません</source>
        <translation>not on the League&apos;s list</translation>
    </message>
    <message>
        <source>%1-%2-%3 に消滅</source>
        <translation>deleted on %1-%2-%3</translation>
    </message>
    <message>
        <source>STATE (%1) と CNTY の都道府県 (%2) が違います。STATE で数えました</source>
        <translation>STATE (%1) and the prefecture of CNTY (%2) differ; counted by STATE</translation>
    </message>
    <message>
        <source>TIME_ON がないので、日付は記録のままです</source>
        <translation>no TIME_ON, so the date is used as logged</translation>
    </message>
    <message>
        <source>次の %1 件の交信は、連盟のリストと照らして注意があります:</source>
        <translation>Checked against the League&apos;s list, %1 contact(s) need attention:</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>内蔵の連盟リスト</source>
        <translation>JARL&apos;s built-in list</translation>
    </message>
    <message>
        <source>利用者のリスト (%1)</source>
        <translation>Your list (%1)</translation>
    </message>
    <message>
        <source>%1、%2 現在</source>
        <translation>%1, as of %2</translation>
    </message>
    <message>
        <source>連盟のリスト %1 を読めませんでした (%2)。内蔵のリストを使います。</source>
        <translation>Could not read the League&apos;s list %1 (%2). The built-in list is used.</translation>
    </message>
    <message>
        <source>開けません: %1</source>
        <translation>cannot open: %1</translation>
    </message>
    <message>
        <source>JSON の形式が正しくありません: %1 (%2 バイト目)</source>
        <translation>invalid JSON: %1 (at byte %2)</translation>
    </message>
    <message>
        <source>JSON のオブジェクトではありません</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>番号 &quot;%1&quot; が数字 4〜6 桁ではありません</source>
        <translation>number &quot;%1&quot; is not 4 to 6 digits</translation>
    </message>
    <message>
        <source>番号 %1 の %2 が正しくありません</source>
        <translation>the %2 of number %1 is invalid</translation>
    </message>
    <message>
        <source>番号が一つもありません</source>
        <translation>there are no numbers</translation>
    </message>
    <message>
        <source>都道府県 &quot;%1&quot; が正しくありません</source>
        <translation>prefecture &quot;%1&quot; is invalid</translation>
    </message>
    <message>
        <source>AJD</source>
        <translation>AJD</translation>
    </message>
    <message>
        <source>AJA</source>
        <translation>AJA</translation>
    </message>
    <message>
        <source>年間AJA</source>
        <translation>Yearly AJA</translation>
    </message>
    <message>
        <source>WACA</source>
        <translation>WACA</translation>
    </message>
    <message>
        <source>WAGA</source>
        <translation>WAGA</translation>
    </message>
    <message>
        <source>STATE または CNTY の都道府県の属するエリア、なければ移動地のエリア (/3 など) かコールサインの数字で数えます。</source>
        <translation>counted by the call area of the prefecture in STATE or CNTY, else by the area of a portable suffix (/3 and so on) or the callsign&apos;s digit.</translation>
    </message>
    <message>
        <source>CNTY の市・郡・区の番号 (政令指定都市は 6 桁の区) で数え、一つの局は一度だけ数えます。</source>
        <translation>counted by the city, gun or ward number in CNTY (the 6-digit ward in a designated city), each station once.</translation>
    </message>
    <message>
        <source>選んだ年度 (4月1日〜3月31日、日本時間) の日本の局との交信で、CNTY の市・郡・区の番号 (政令指定都市は 6 桁の区) で数え、一つの局は一度だけ数えます (QSL は不要)。</source>
        <translation>Contacts with Japanese stations in the chosen season (1 April to 31 March, Japan time), counted by the city, gun or ward number in CNTY (the 6-digit ward in a designated city), each station once (no QSL cards needed).</translation>
    </message>
    <message>
        <source>CNTY に JCC 番号のあるもののうち、最後の交信の日に存在する市を数えます。</source>
        <translation>those with a JCC number in CNTY, counting the cities that exist on the date of the last contact.</translation>
    </message>
    <message>
        <source>CNTY に JCG 番号のあるもののうち、最後の交信の日に存在する郡を数えます。</source>
        <translation>those with a JCG number in CNTY, counting the guns that exist on the date of the last contact.</translation>
    </message>
    <message>
        <source>1952-07-29 より前の交信は数えません</source>
        <translation>Contacts before 1952-07-29 do not count</translation>
    </message>
    <message>
        <source>海上移動 (/MM)・航空移動 (/AM) の局との交信は数えません</source>
        <translation>Contacts with maritime (/MM) or aeronautical (/AM) mobile stations do not count</translation>
    </message>
    <message>
        <source>政令指定都市の番号で区がないので AJA には数えません</source>
        <translation>A designated city&apos;s number without its ward does not count for AJA</translation>
    </message>
    <message>
        <source>。最後の交信 (%1-%2-%3) の日には存在しないので数えません</source>
        <translation>; not counted, as it did not exist on the date of the last contact (%1-%2-%3)</translation>
    </message>
    <message>
        <source>送信出力 (TX_PWR) の記録がない %1 件の交信は QRP に数えません</source>
        <translation>%1 contact(s) without a transmitter power (TX_PWR) do not count for QRP</translation>
    </message>
    <message>
        <source>%1 は 2 バンド以上の交信が必要ですが、選んだ交信はすべて %2 MHz です</source>
        <translation>%1 needs contacts on two bands or more, but every chosen contact is on %2 MHz</translation>
    </message>
    <message>
        <source>特記は 3 つまでです (バンド、モード、QRP、衛星、D-STAR から): %1</source>
        <translation>At most three endorsements (of band, mode, QRP, satellite, D-STAR): %1</translation>
    </message>
    <message>
        <source>%1 年度</source>
        <translation>season %1</translation>
    </message>
    <message>
        <source>衛星</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>使い方は award-log-print --help で表示します</source>
        <translation>Run award-log-print --help for usage</translation>
    </message>
    <message>
        <source>--lang には ja か en を指定してください: %1</source>
        <translation>--lang takes ja or en: %1</translation>
    </message>
    <message>
        <source>申請者のコールサインがわかりません。--callsign で指定するか、設定ファイル %1 に「#90,コールサイン」の行を書いてください (ログに STATION_CALLSIGN か OPERATOR があればそれを使います)</source>
        <translation>The applicant&apos;s callsign is not known. Give it with --callsign, or write a line &quot;#90,CALLSIGN&quot; in the settings file %1 (STATION_CALLSIGN or OPERATOR in the log is used when present)</translation>
    </message>
    <message>
        <source>知らないオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>オプションの指定が正しくありません: %1</source>
        <translation>invalid options: %1</translation>
    </message>
    <message>
        <source>ログファイルは一つだけ指定できます: %1</source>
        <translation>only one log file can be given: %1</translation>
    </message>
    <message>
        <source>--band にバンドを指定してください</source>
        <translation>--band needs a band</translation>
    </message>
    <message>
        <source>--format には 40, 80, B のどれかを指定してください: %1</source>
        <translation>--format takes 40, 80 or B: %1</translation>
    </message>
    <message>
        <source>--pages はページ番号で N-M のように指定してください: %1</source>
        <translation>--pages takes page numbers as N-M: %1</translation>
    </message>
    <message>
        <source>--pages のページ番号が正しくありません: %1</source>
        <translation>invalid page numbers for --pages: %1</translation>
    </message>
    <message>
        <source>--remark には %1 のどれかを指定してください: %2</source>
        <translation>--remark takes one of %1: %2</translation>
    </message>
    <message>
        <source>--callsign にコールサインを指定してください</source>
        <translation>--callsign needs a callsign</translation>
    </message>
    <message>
        <source>--pdf と --elog にはファイル名を指定してください</source>
        <translation>--pdf and --elog need a file name</translation>
    </message>
    <message>
        <source>--pdf と --elog は一度に一つだけ指定できます</source>
        <translation>--pdf and --elog cannot be used together</translation>
    </message>
    <message>
        <source>--dates には %1, %2, %3 のどれかを指定してください: %4</source>
        <translation>--dates takes %1, %2 or %3: %4</translation>
    </message>
    <message>
        <source>--summary-csv にはファイル名を指定してください</source>
        <translation>--summary-csv needs a file name</translation>
    </message>
    <message>
        <source>--exclude-mark には 1 文字を指定してください: %1</source>
        <translation>--exclude-mark takes a single character: %1</translation>
    </message>
    <message>
        <source>--mark-applied は --pdf と一緒に指定してください</source>
        <translation>--mark-applied needs --pdf</translation>
    </message>
    <message>
        <source>Work.Txt は全交信をそのままの順で出力します (--award は使いません)</source>
        <translation>Work.Txt is written with all its contacts in their own order (--award is not used)</translation>
    </message>
    <message>
        <source>JCC 番号 %1 件に先頭の 0 を補いました</source>
        <translation>Restored the leading 0 of %1 JCC number(s)</translation>
    </message>
    <message>
        <source>%1: 選んだ交信がありません (%2)</source>
        <translation>%1: no contacts chosen (%2)</translation>
    </message>
    <message>
        <source>%1: バンド %2 に選んだ交信がありません (%3)</source>
        <translation>%1: no contacts chosen on the %2 band (%3)</translation>
    </message>
    <message>
        <source>前回までの申請分を除くと、新しい照合番号はありません (申請の記録: %1)</source>
        <translation>Without the references of earlier applications there are no new ones (application history: %1)</translation>
    </message>
    <message>
        <source> QSL未着の交信も含めるには --unconfirmed を付けてください。</source>
        <translation> To include unconfirmed contacts, add --unconfirmed.</translation>
    </message>
    <message>
        <source>備考欄 %1 は%2では選べません</source>
        <translation>Remarks item %1 cannot be chosen for %2</translation>
    </message>
    <message>
        <source>%1 ページ目はありません (全 %2 ページ)</source>
        <translation>There is no page %1 (%2 page(s) in all)</translation>
    </message>
    <message>
        <source>%1: Work.Txt は申請用にすでに選んだ交信の一覧なので集計しません</source>
        <translation>%1: Work.Txt is a list of contacts already chosen for an application, so it is not summarized</translation>
    </message>
    <message>
        <source>%1: %2 件の番号を書きました</source>
        <translation>%1: %2 reference(s) written</translation>
    </message>
    <message>
        <source>%1: %2 件の交信を書きました</source>
        <translation>%1: %2 contact(s) written</translation>
    </message>
    <message>
        <source>%1: %2 ページ</source>
        <translation>%1: %2 page(s)</translation>
    </message>
    <message>
        <source>%1: %2 件の照合番号を申請済みとして記録しました</source>
        <translation>%1: %2 reference(s) recorded as applied for</translation>
    </message>
    <message>
        <source>ウィンドウを表示する画面がありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。
画面なしで使えるのは --pdf、--elog、--summary、--summary-csv です。</source>
        <translation>There is no screen to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Without a screen, use --pdf, --elog, --summary or --summary-csv.</translation>
    </message>
    <message>
        <source>使い方: award-log-print [オプション] [ログファイル]

アワード申請用のログシート (A4) を印刷し、PDF ファイルや電子ログ JARL.txt を作ります。
ログファイル: ADIF (.adi .adif .adx)、HAMLOG の CSV (.csv) または Work.Txt。
--pdf も --elog もなければ、これらを選んだ状態でウィンドウを開きます。

  --award all|jcc|jcg|waja|ajd|aja|aja-year|waca|waga
                             交信の選択 (既定 all: 全交信、aja-year: 年間AJA)
  --unconfirmed              QSL未着の交信も含める (年間AJA は QSL 不要)
  --season YEAR              年間AJA の年度 (YEAR-04-01〜翌年 03-31、既定: ログの最新の年度)
  --band B                   バンド (MHz, 例 7, 14, 430)
  --mode M                   特記: モード (例 CW, SSB, FT8, FT4)
  --qrp                      特記: QRP (TX_PWR が 5 W 以下の交信)
  --satellite                特記: 衛星 (PROP_MODE が SAT の交信)
  --dstar                    特記: D-STAR (MODE DIGITALVOICE、SUBMODE DSTAR の交信)
                             特記はバンドを含めて 3 つまで
  --format 40|80|B           リストA 40局 (既定), リストA 80局, リストB
  --narrow                   罫線印刷の間隔を狭く
  --no-rules                 罫線を印刷しない
  --no-certification         証明欄を印刷しない
  --pages N-M                印刷するページ (例 2-5, 3, 3-)
  --remark ITEM              備考欄: Band Mode Qra Qth Rmk1 Rmk2 Jcc GL kousinbangou
  --callsign CALL            申請者のコールサイン
  --pdf FILE                 全ページを一つの PDF ファイルに書いて終了
  --elog FILE                電子ログを FILE に書いて終了
  --dates auto|utc|jst       印刷と電子ログの日付: auto 日本の局は日本時間、ほかは UTC (既定),
                             utc すべて UTC, jst すべて日本時間
  --summary                  --award の集計 (確認済・交信済・未交信の数と未確認の番号) を表示して終了
                             (all のときは JCC)
  --summary-csv FILE         集計の表を CSV (UTF-8) に書いて終了
  --summary-map FILE         集計の地図を FILE (.svg か .png、PNG は幅 2000 ピクセル) に書いて終了
  --exclude-mark C           QSL 欄の 1 文字目が C の交信を数えない (除外マーク)
  --new-only                 前回までの申請分 (同じアワード・特記) を除く
  --mark-applied             --pdf で書いた一覧を申請済みとして記録する
  --lang ja|en               表示の言語 (既定: 利用者の言語の設定、日本語でなければ英語)
  --help                     この説明
  --version                  版

コールサインは --callsign、なければ設定ファイル (~/.config/award-log-print/award.env) の #90、
なければログの STATION_CALLSIGN (または OPERATOR) を使います。
連盟のリストは内蔵のものか、~/.local/share/award-log-print/no_list.json があればそれを使います。
リストにない番号などの注意は標準エラーに出します。
Qt の内部のメッセージは、環境変数 AWARD_DEBUG=1 のときだけ標準エラーに出します。
終了コード: 0 成功, 1 失敗, 2 指定の誤り
</source>
        <translation>Usage: award-log-print [options] [log file]

Prints award log sheets (A4) for JARL award applications, and writes them as
one PDF file or as the electronic log JARL.txt.
Log file: ADIF (.adi .adif .adx), HAMLOG CSV (.csv) or Work.Txt.
Without --pdf or --elog the window opens with these choices made.

  --award all|jcc|jcg|waja|ajd|aja|aja-year|waca|waga
                             contacts to list (default all: every contact; aja-year: the yearly AJA)
  --unconfirmed              include unconfirmed contacts (the yearly AJA needs no QSL cards)
  --season YEAR              the yearly AJA&apos;s season (YEAR-04-01 to 03-31 of the next year;
                             default: the log&apos;s newest season)
  --band B                   band (MHz, e.g. 7, 14, 430)
  --mode M                   endorsement: mode (e.g. CW, SSB, FT8, FT4)
  --qrp                      endorsement: QRP (contacts with TX_PWR of 5 W or less)
  --satellite                endorsement: satellite (contacts with PROP_MODE SAT)
  --dstar                    endorsement: D-STAR (MODE DIGITALVOICE, SUBMODE DSTAR)
                             at most three endorsements, the band included
  --format 40|80|B           List A 40 stations (default), List A 80 stations, List B
  --narrow                   narrower ruled lines
  --no-rules                 do not print the ruled lines
  --no-certification         do not print the certification block
  --pages N-M                pages to print (e.g. 2-5, 3, 3-)
  --remark ITEM              remarks column: Band Mode Qra Qth Rmk1 Rmk2 Jcc GL kousinbangou
  --callsign CALL            the applicant&apos;s callsign
  --pdf FILE                 write every page into one PDF file and exit
  --elog FILE                write the electronic log to FILE and exit
  --dates auto|utc|jst       dates printed and written: auto JST for Japanese stations,
                             UTC for others (default), utc all in UTC, jst all in JST
  --summary                  show where the --award stands (confirmed, worked, not
                             worked, the references not confirmed) and exit (JCC for all)
  --summary-csv FILE         write the summary table as CSV (UTF-8) and exit
  --summary-map FILE         write the summary&apos;s map to FILE (.svg or .png, PNG 2000 pixels wide) and exit
  --exclude-mark C           do not count contacts whose QSL column starts with C
  --new-only                 leave out references of earlier applications (same award and endorsements)
  --mark-applied             record the list written by --pdf as applied for
  --lang ja|en               language (default: the user&apos;s; English unless Japanese)
  --help                     this help
  --version                  version

The callsign is --callsign, else #90 in the settings file
(~/.config/award-log-print/award.env), else the log&apos;s STATION_CALLSIGN (or OPERATOR).
The League&apos;s list is the built-in one, or ~/.local/share/award-log-print/no_list.json
when present. Notes such as references not on the list go to standard error.
Qt&apos;s internal messages go to standard error only when AWARD_DEBUG=1 is set.
Exit status: 0 success, 1 failure, 2 wrong options
</translation>
    </message>
    <message>
        <source>--award には %1 のどれかを指定してください: %2</source>
        <translation>--award takes one of %1: %2</translation>
    </message>
    <message>
        <source>--season には %1 年以降の年度を数字で指定してください: %2</source>
        <translation>--season takes a year, %1 or later: %2</translation>
    </message>
    <message>
        <source>--season は --award aja-year と一緒に指定してください</source>
        <translation>--season goes with --award aja-year</translation>
    </message>
    <message>
        <source>--mode にモードを指定してください</source>
        <translation>--mode needs a mode</translation>
    </message>
    <message>
        <source>--summary-map には .svg か .png で終わるファイル名を指定してください: %1</source>
        <translation>--summary-map needs a file name ending in .svg or .png: %1</translation>
    </message>
    <message>
        <source>--pdf、--elog、--summary、--summary-csv、--summary-map にはログファイルを指定してください</source>
        <translation>--pdf, --elog, --summary, --summary-csv and --summary-map need a log file</translation>
    </message>
    <message>
        <source>--new-only と --mark-applied には --award で all 以外のアワードを指定してください</source>
        <translation>--new-only and --mark-applied need an --award other than all</translation>
    </message>
    <message>
        <source>%1: 地図を書きました</source>
        <translation>%1: map written</translation>
    </message>
</context>
<context>
    <name>DesktopTexts</name>
    <message>
        <source> ヘルプ</source>
        <translation> Help</translation>
    </message>
    <message>
        <source>&lt;p&gt;ヘルプファイルが見つかりません:&lt;br&gt;%1&lt;/p&gt;</source>
        <translation>&lt;p&gt;The help file is missing:&lt;br&gt;%1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>プリンタがなく、PDF を書くフォルダも作れません:
%1</source>
        <translation>There is no printer, and the folder for PDF files cannot be created:
%1</translation>
    </message>
    <message>
        <source>PDF ファイルの名前が尽きました:
%1</source>
        <translation>No free PDF file name left:
%1</translation>
    </message>
    <message>
        <source>プリンタ「%1」で印刷を始められません</source>
        <translation>Cannot start printing on printer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>プリンタ「%1」が印刷を受け付けませんでした</source>
        <translation>Printer &quot;%1&quot; did not accept the print job</translation>
    </message>
</context>
<context>
    <name>ElogTexts</name>
    <message>
        <source>電子ログの説明</source>
        <translation>About the electronic log</translation>
    </message>
    <message>
        <source>ログファイル作成で、紙ログでなく電子ログが選択されました。
電子ログは下記の場所に作成されています</source>
        <translation>The electronic log was chosen instead of a paper log.
The electronic log has been written here:</translation>
    </message>
    <message>
        <source>ファイル名は、JARL.TXT ですファイルの形式は､テキストファイルですが､そのまま印刷もできるようコールサインは後ろの方に 半角の空白が付加されて、コールサインが ９文字以上になるように調整されていますのでご注意ください。尚、ファイルの各項目間は tab 区切りで出力されているので、 Excel（互換ソフトを含みます）で読み込む場合は tab 区切りで読込を行い、各列の属性は文字形式で読み込むことをお勧めします。</source>
        <translation>The file is named JARL.TXT. It is a text file laid out so that it can also be printed as it is. Note that blanks are added after each callsign to make it at least 9 characters long. The fields are separated by tabs: to read the file into Excel (or a compatible program), choose tab-separated and read every column as text.</translation>
    </message>
    <message>
        <source>了解</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>電子ログのフォルダを作れません。同じ名前のファイルがあります。
%1</source>
        <translation>Cannot create the electronic log&apos;s folder: a file of the same name exists.
%1</translation>
    </message>
    <message>
        <source>電子ログのフォルダを作れません。
%1
%2</source>
        <translation>Cannot create the electronic log&apos;s folder.
%1
%2</translation>
    </message>
    <message>
        <source>前の電子ログを削除できません。
%1
%2</source>
        <translation>Cannot delete the previous electronic log.
%1
%2</translation>
    </message>
    <message>
        <source>電子ログのファイルを作れません。
%1
%2</source>
        <translation>Cannot create the electronic log file.
%1
%2</translation>
    </message>
    <message>
        <source>電子ログのファイルに書き込めません。ファイルは %1 件目までで、完全ではありません。
%2
%3</source>
        <translation>Cannot write to the electronic log file. The file stops at record %1 and is incomplete.
%2
%3</translation>
    </message>
    <message>
        <source>電子ログのファイルを閉じられません。ファイルは完全ではないかもしれません。
%1
%2</source>
        <translation>Cannot close the electronic log file. The file may be incomplete.
%1
%2</translation>
    </message>
    <message>
        <source>選ばれた交信がないため、電子ログは作成していません。</source>
        <translation>No contacts were chosen, so no electronic log was written.</translation>
    </message>
    <message>
        <source>シフトJISで表せない文字が %1 行にあり、その文字は「?」で書き出しました（最初は %2）。</source>
        <translation>%1 line(s) held characters that Shift_JIS cannot represent; they were written as &quot;?&quot; (first: %2).</translation>
    </message>
    <message>
        <source>見出し</source>
        <translation>the header</translation>
    </message>
    <message>
        <source>%1 件目</source>
        <translation>record %1</translation>
    </message>
</context>
<context>
    <name>LogReadTexts</name>
    <message>
        <source>「%1」を読めません: %2</source>
        <translation>Cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>読む権限がありません</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>ログとしては大きすぎます (%1 MiB)</source>
        <translation>too large for a log (%1 MiB)</translation>
    </message>
    <message>
        <source>読み込みに失敗しました (%1)</source>
        <translation>reading failed (%1)</translation>
    </message>
    <message>
        <source>ログを読み出せません (開かれていません)</source>
        <translation>cannot read the log (not open)</translation>
    </message>
    <message>
        <source>途中で読み込みに失敗しました。そこまでの交信を読みました</source>
        <translation>reading failed part way; the contacts up to there were read</translation>
    </message>
    <message>
        <source>タグ「%1」が「&gt;」で閉じていません。次の「&lt;」から読み直しました</source>
        <translation>tag &quot;%1&quot; is not closed by &quot;&gt;&quot;; reading resumed at the next &quot;&lt;&quot;</translation>
    </message>
    <message>
        <source>%1 の長さ「%2」が数ではありません。次の「&lt;」までを値としました</source>
        <translation>the length &quot;%2&quot; of %1 is not a number; the value was taken up to the next &quot;&lt;&quot;</translation>
    </message>
    <message>
        <source>%1 の長さ %2 がファイルの終わりを越えています。残りの %3 バイトを値としました</source>
        <translation>the length %2 of %1 runs past the end of the file; the remaining %3 bytes were taken as the value</translation>
    </message>
    <message>
        <source>%1 の長さ %2 がファイルの残り (%3 バイト) より長いため、次の「&lt;」までを値としました</source>
        <translation>the length %2 of %1 is longer than the rest of the file (%3 bytes); the value was taken up to the next &quot;&lt;&quot;</translation>
    </message>
    <message>
        <source>%1 の長さ %2 がバイト数にも文字数にも合いません。次の「&lt;」までを値としました</source>
        <translation>the length %2 of %1 matches neither bytes nor characters; the value was taken up to the next &quot;&lt;&quot;</translation>
    </message>
    <message>
        <source>NUL バイト (0x00) があったので取り除きました</source>
        <translation>NUL bytes (0x00) were found and removed</translation>
    </message>
    <message>
        <source>%1 にコードページ 932 で読めないバイトがあり、その文字を「�」にしました</source>
        <translation>%1 has bytes that code page 932 cannot read; they became &quot;�&quot;</translation>
    </message>
    <message>
        <source>CALL がないため読み飛ばしました</source>
        <translation>skipped: no CALL</translation>
    </message>
    <message>
        <source>%1 との交信に QSO_DATE がないため読み飛ばしました</source>
        <translation>skipped the contact with %1: no QSO_DATE</translation>
    </message>
    <message>
        <source>QSO_DATE「%1」が年月日の 8 桁 (YYYYMMDD) ではありません。そのまま読みました</source>
        <translation>QSO_DATE &quot;%1&quot; is not 8 digits (YYYYMMDD); read as it is</translation>
    </message>
    <message>
        <source>FREQ「%1」(MHz) がどのバンドにも入らないため、バンドを空にしました</source>
        <translation>FREQ &quot;%1&quot; (MHz) lies in no band; the band was left empty</translation>
    </message>
    <message>
        <source>ADX の XML が %1 行目 %2 桁目で壊れています (%3)。そこまでの交信を読みました</source>
        <translation>the ADX file&apos;s XML is broken at line %1, column %2 (%3); the contacts up to there were read</translation>
    </message>
    <message>
        <source>%1 行目の項目が 20 より少ないため、足りない項目を空にしました</source>
        <translation>line %1 has fewer than 20 fields; the missing ones were left empty</translation>
    </message>
    <message>
        <source>%1 行目の項目が 20 を越えるため、21 番目からを捨てました</source>
        <translation>line %1 has more than 20 fields; those from the 21st were dropped</translation>
    </message>
    <message>
        <source>%1 行目にコードページ 932 で読めないバイトがあり、その文字を「�」にしました</source>
        <translation>line %1 has bytes that code page 932 cannot read; they became &quot;�&quot;</translation>
    </message>
    <message>
        <source>%1 行目は項目が %2 個しかない (15 個必要) ため読み飛ばしました</source>
        <translation>skipped line %1: only %2 fields (15 needed)</translation>
    </message>
    <message>
        <source>%1 行目はコールサインが空のため読み飛ばしました</source>
        <translation>skipped line %1: no callsign</translation>
    </message>
    <message>
        <source>%1 行目の日付「%2」が年/月/日 (yy/mm/dd か yyyy/mm/dd) の日付ではないため読み飛ばしました</source>
        <translation>skipped line %1: the date &quot;%2&quot; is not yy/mm/dd or yyyy/mm/dd</translation>
    </message>
    <message>
        <source>%1 行目の時刻「%2」が「時:分」に J か U か Z を付けた形ではないため読み飛ばしました</source>
        <translation>skipped line %1: the time &quot;%2&quot; is not hh:mm followed by J, U or Z</translation>
    </message>
    <message>
        <source>%1 行目の周波数「%2」がどのバンドにも当たらないため、書かれたままをバンドにしました</source>
        <translation>line %1: the frequency &quot;%2&quot; matches no band; it was taken as the band as written</translation>
    </message>
    <message>
        <source>%1 行目の「&quot;」が閉じていません。行の終わりまでを項目としました</source>
        <translation>line %1: a &apos;&quot;&apos; is not closed; the field runs to the end of the line</translation>
    </message>
    <message>
        <source>HAMLOG の CSV として読める行が 1 行もありません (1 行に 15 項目、コールサイン、日付 yy/mm/dd、時刻 hh:mm と J/U が要ります)</source>
        <translation>no line can be read as HAMLOG CSV (each line needs 15 fields: a callsign, a date yy/mm/dd, a time hh:mm and J/U)</translation>
    </message>
    <message>
        <source>。最初の行: </source>
        <translation>. First line: </translation>
    </message>
    <message>
        <source>CALL のない %1 件を読み飛ばしました。</source>
        <translation>Skipped %1 record(s) without CALL.</translation>
    </message>
    <message>
        <source>QSO_DATE のない %1 件を読み飛ばしました。</source>
        <translation>Skipped %1 record(s) without QSO_DATE.</translation>
    </message>
    <message>
        <source>%1 個の項目の長さがバイト数でなく文字数で書かれていたので、文字数として読みました。</source>
        <translation>The lengths of %1 field(s) were given in characters, not bytes, and were read as such.</translation>
    </message>
    <message>
        <source>気になる点が %1 件ありました:</source>
        <translation>%1 problem(s) found:</translation>
    </message>
    <message>
        <source>  %1 件目: %2</source>
        <translation>  record %1: %2</translation>
    </message>
    <message>
        <source>  ファイル: %1</source>
        <translation>  file: %1</translation>
    </message>
    <message>
        <source>  ほか %1 件</source>
        <translation>  and %1 more</translation>
    </message>
</context>
<context>
    <name>MainWindowTexts</name>
    <message>
        <source>ｱﾜｰﾄﾞログの印刷 (A4)</source>
        <translation>Award Log Print (A4)</translation>
    </message>
    <message>
        <source>環境変数がない為実行できません</source>
        <translation>Cannot run: no environment given</translation>
    </message>
    <message>
        <source>環境ﾌｧｲﾙが見当たりません</source>
        <translation>The environment file is missing</translation>
    </message>
    <message>
        <source> ファイルが見つかりません</source>
        <translation> file not found</translation>
    </message>
    <message>
        <source>エラー番号  01 です</source>
        <translation>Error number 01</translation>
    </message>
    <message>
        <source>何かおかしなことになった  変な停止の仕方</source>
        <translation>Something went wrong: the program stopped unexpectedly</translation>
    </message>
    <message>
        <source>印刷ページ</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>From</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>To</translation>
    </message>
    <message>
        <source>リストA</source>
        <translation>List A</translation>
    </message>
    <message>
        <source>80局</source>
        <translation>80</translation>
    </message>
    <message>
        <source>リストB</source>
        <translation>List B</translation>
    </message>
    <message>
        <source>40局</source>
        <translation>40</translation>
    </message>
    <message>
        <source>電子ログ</source>
        <translation>E-log</translation>
    </message>
    <message>
        <source>印刷開始</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>ログ出力</source>
        <translation>Write log</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>バンド指定</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>罫線印刷</source>
        <translation>Print ruled lines</translation>
    </message>
    <message>
        <source>証明欄印刷なし</source>
        <translation>No certification</translation>
    </message>
    <message>
        <source>備考欄</source>
        <translation>Remarks column</translation>
    </message>
    <message>
        <source>印刷開始ページを設定</source>
        <translation>First page to print</translation>
    </message>
    <message>
        <source>印刷終了ページを設定</source>
        <translation>Last page to print</translation>
    </message>
    <message>
        <source>アワードログシート第８版形式で印刷</source>
        <translation>List A with 80 stations a page (award log sheet, 8th edition)</translation>
    </message>
    <message>
        <source>アワードログシート第９版形式で印刷</source>
        <translation>List A with 40 stations a page (award log sheet, 9th edition)</translation>
    </message>
    <message>
        <source>VIZER インストールフォルダ内の Log フォルダに JARL.TXT ファイルを作ります</source>
        <translation>Writes JARL.TXT into the Log folder of the VIZER installation folder</translation>
    </message>
    <message>
        <source>印刷を中止します</source>
        <translation>Stops printing</translation>
    </message>
    <message>
        <source>プリンタの設定</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>印刷位置合わせテストプリント</source>
        <translation>Position test print</translation>
    </message>
    <message>
        <source>印刷位置の変更処理</source>
        <translation>Change print position</translation>
    </message>
    <message>
        <source>罫線印刷テスト</source>
        <translation>Ruled-line test print</translation>
    </message>
    <message>
        <source>罫線印刷の間隔を狭く</source>
        <translation>Narrower ruled lines</translation>
    </message>
    <message>
        <source>エラー番号 04番 ファイルが見つからない </source>
        <translation>Error number 04: file not found </translation>
    </message>
    <message>
        <source>「ファイル」→「開く...」(Ctrl+O) でログ (ADIF: .adi .adif .adx、または Work.Txt) を開いてください。ウィンドウに落としても開けます。</source>
        <translation>Open a log (ADIF: .adi .adif .adx, or Work.Txt) with File &gt; Open... (Ctrl+O), or drop it on the window.</translation>
    </message>
    <message>
        <source>申請者のコールサイン</source>
        <translation>Applicant&apos;s callsign</translation>
    </message>
    <message>
        <source>ログシートに印刷する申請者のコールサインを入力してください
(設定ファイルに保存し、次からは聞きません)</source>
        <translation>Enter the applicant&apos;s callsign to print on the log sheet
(it is saved in the settings file and not asked again)</translation>
    </message>
    <message>
        <source>%1 フォルダに JARL.txt ファイルを作ります</source>
        <translation>Writes JARL.txt into the folder %1</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ログシートと電子ログに書く日付。連盟の決まりでは日本の局は日本時間 (QSL カードの日付)、ほかは UTC</source>
        <translation>The date written on the log sheet and the electronic log. The League&apos;s rule: JST for Japanese stations (the date on the QSL card), UTC for others</translation>
    </message>
    <message>
        <source>ログが開かれていません。「ファイル」→「開く...」でログを開いてください</source>
        <translation>No log is open. Open a log with File &gt; Open...</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>PDFファイルに保存...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>PDFファイルに保存</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF ファイルに保存しました。
%1
%2 ページ</source>
        <translation>Saved as PDF.
%1
%2 page(s)</translation>
    </message>
    <message>
        <source>PDF ファイルに保存できませんでした。
%1
%2</source>
        <translation>Could not save as PDF.
%1
%2</translation>
    </message>
    <message>
        <source>集計...</source>
        <translation>Summary...</translation>
    </message>
    <message>
        <source>Work.Txt は申請用に選んだ交信の一覧なので集計しません。ロガーのログ (ADIF) を開いてください</source>
        <translation>Work.Txt is a list of contacts chosen for an application and is not summarized. Open your logger&apos;s log (ADIF)</translation>
    </message>
    <message>
        <source>集計するログが開かれていません。「ファイル」→「開く...」でログを開いてください</source>
        <translation>No log is open to summarize. Open a log with File &gt; Open...</translation>
    </message>
    <message>
        <source>印刷するページがありません（開始 %1、終了 %2、全 %3 ページ）</source>
        <translation>No pages to print (from %1 to %2, %3 page(s) in all)</translation>
    </message>
    <message>
        <source>交信番号</source>
        <translation>QSO No.</translation>
    </message>
    <message>
        <source>項目の数が 20 でない行が %1 行あります（最初は %2 行目）。足りない項目は空、余分な項目は無視して読みます。
</source>
        <translation>%1 line(s) do not have 20 fields (first: line %2). Missing fields are read as empty, extra ones are ignored.
</translation>
    </message>
    <message>
        <source>Shift_JIS として読めない文字を含む行が %1 行あります。その文字は正しく印刷できません（電子ログでは ? になります）。
</source>
        <translation>%1 line(s) hold characters that cannot be read as Shift_JIS. They cannot be printed correctly (they become ? in the electronic log).
</translation>
    </message>
    <message>
        <source>バンドが 20 種類を超えています。残りの %1 種類は ALL でのみ印刷されます。
</source>
        <translation>There are more than 20 bands. The other %1 are printed only with ALL.
</translation>
    </message>
    <message>
        <source>特記</source>
        <translation>Endorsements</translation>
    </message>
    <message>
        <source>モード指定なし</source>
        <translation>Any mode</translation>
    </message>
    <message>
        <source>衛星</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>申請の特記。バンド (上のバンド欄) を含めて 3 つまで</source>
        <translation>Endorsements of the application: at most three, the band (above) included</translation>
    </message>
    <message>
        <source>自局の送信出力 (TX_PWR) が 5 W 以下の交信だけ</source>
        <translation>Only contacts with your transmitter power (TX_PWR) at 5 W or less</translation>
    </message>
    <message>
        <source>衛星経由 (PROP_MODE が SAT) の交信だけ</source>
        <translation>Only contacts through a satellite (PROP_MODE SAT)</translation>
    </message>
    <message>
        <source>D-STAR (MODE DIGITALVOICE、SUBMODE DSTAR) の交信だけ</source>
        <translation>Only D-STAR contacts (MODE DIGITALVOICE, SUBMODE DSTAR)</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>%1 年度</source>
        <translation>%1 season</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>先島諸島</source>
        <translation>Sakishima Islands</translation>
    </message>
    <message>
        <source>大東諸島</source>
        <translation>Daito Islands</translation>
    </message>
    <message>
        <source>小笠原諸島</source>
        <translation>Ogasawara Islands</translation>
    </message>
    <message>
        <source>南鳥島</source>
        <translation>Minamitorishima</translation>
    </message>
    <message>
        <source>%1 の進み具合</source>
        <translation>%1 progress</translation>
    </message>
    <message>
        <source>%1 のみ</source>
        <translation>%1 only</translation>
    </message>
    <message>
        <source>QSL 未着も含める</source>
        <translation>Unconfirmed contacts included</translation>
    </message>
    <message>
        <source>確認済</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>交信済</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>未交信</source>
        <translation>Not worked</translation>
    </message>
    <message>
        <source>確認済の割合</source>
        <translation>Share confirmed</translation>
    </message>
    <message>
        <source>都道府県</source>
        <translation>Prefectures</translation>
    </message>
    <message>
        <source>点: 市・区・郡</source>
        <translation>Dots: cities, wards, guns</translation>
    </message>
    <message>
        <source>地図: Natural Earth</source>
        <translation>Map: Natural Earth</translation>
    </message>
    <message>
        <source>%1  確認済 %2 / 交信済 %3 / 全 %4</source>
        <translation>%1  confirmed %2 / worked %3 / of %4</translation>
    </message>
    <message>
        <source>%1 に地図を書けません: %2</source>
        <translation>Cannot write the map to %1: %2</translation>
    </message>
    <message>
        <source>画像を作れませんでした</source>
        <translation>The image could not be made</translation>
    </message>
    <message>
        <source>%1: 地図のファイル名は .svg か .png で終えてください</source>
        <translation>%1: a map file name ends in .svg or .png</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>ｱﾜｰﾄﾞログの印刷</source>
        <translation>Award Log Print</translation>
    </message>
    <message>
        <source>メニュープログラムに戻ることができません</source>
        <translation>Cannot return to the menu program</translation>
    </message>
    <message>
        <source>フォント「%1」がありません（代わりの %2 もありません）</source>
        <translation>Font &quot;%1&quot; is not installed (nor its substitute %2)</translation>
    </message>
    <message>
        <source>PDF ファイルを作れません:
%1
%2</source>
        <translation>Cannot create the PDF file:
%1
%2</translation>
    </message>
    <message>
        <source>PDF ファイルを書けませんでした:
%1
%2</source>
        <translation>Could not write the PDF file:
%1
%2</translation>
    </message>
    <message>
        <source>PDF ファイルに書けません:
%1</source>
        <translation>Cannot write to the PDF file:
%1</translation>
    </message>
    <message>
        <source>PDF ファイルを書けませんでした:
%1</source>
        <translation>Could not write the PDF file:
%1</translation>
    </message>
    <message>
        <source>PDF ファイルに書くページがありません:
%1</source>
        <translation>No pages to write to the PDF file:
%1</translation>
    </message>
    <message>
        <source>印刷を開始できません</source>
        <translation>Cannot start printing</translation>
    </message>
    <message>
        <source>印刷を終了できません</source>
        <translation>Cannot finish printing</translation>
    </message>
</context>
<context>
    <name>PositionCorrectionTexts</name>
    <message>
        <source>印刷位置の変更</source>
        <translation>Change print position</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>左右補正値</source>
        <translation>Horizontal correction</translation>
    </message>
    <message>
        <source>上下補正値</source>
        <translation>Vertical correction</translation>
    </message>
    <message>
        <source> エラー番号  03番 ファイルが見つかりません </source>
        <translation> Error number 03: file not found </translation>
    </message>
    <message>
        <source>エラー番号 02 ファイルが見当たりません </source>
        <translation>Error number 02: file is missing </translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>環境ファイルに %1 の行がないため変更できません</source>
        <translation>Cannot be changed: the environment file has no %1 line</translation>
    </message>
    <message>
        <source>%1「%2」は数値ではありません。0 から変更します。</source>
        <translation>%1 &quot;%2&quot; is not a number. Changing it from 0.</translation>
    </message>
    <message>
        <source>環境ファイルに %1 の行がなくなったため、%2は保存されませんでした
%3</source>
        <translation>The %2 was not saved: the environment file no longer has a %1 line
%3</translation>
    </message>
</context>
<context>
    <name>PositionTestTexts</name>
    <message>
        <source>この上に印刷されている + の中心が用紙の上端及び左端から それぞれ 100ﾐﾘとなるように</source>
        <translation>Use &quot;Change print position&quot; so that the centre of the + printed above lies</translation>
    </message>
    <message>
        <source>印刷位置の変更処理&#x3000;を行って下さい</source>
        <translation>100 mm from both the top and the left edge of the paper.</translation>
    </message>
    <message>
        <source>環境ファイルの補正値が数値ではないため、テストプリントを印刷しません
%1
%2
「印刷位置の変更処理」で補正値を直してください</source>
        <translation>The test print is not printed: a correction in the environment file is not a number
%1
%2
Correct it with &quot;Change print position&quot;</translation>
    </message>
    <message>
        <source>テストプリントを印刷できませんでした
%1</source>
        <translation>Could not print the test print
%1</translation>
    </message>
</context>
<context>
    <name>PreviewTexts</name>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>%1 / %2 ページ</source>
        <translation>page %1 / %2</translation>
    </message>
    <message>
        <source>最初のページ</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>前のページ</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>次のページ</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>最後のページ</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>ページ番号</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ページ全体を表示</source>
        <translation>Show the whole page</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>ページの幅に合わせる</source>
        <translation>Fit to the page width</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>備考欄には二項目以上は指定できません</source>
        <translation>Only one item can be chosen for the remarks column</translation>
    </message>
    <message>
        <source>環境ﾌｧｲﾙの印刷位置の補正値が読めません: %1
「印刷位置の変更処理」で正しい値を保存してから印刷してください</source>
        <translation>Cannot read the print position correction in the environment file: %1
Save correct values with &quot;Change print position&quot;, then print</translation>
    </message>
    <message>
        <source>印刷できませんでした。
%1
%2 ページ目の印刷で中止しました。</source>
        <translation>Could not print.
%1
Stopped while printing page %2.</translation>
    </message>
    <message>
        <source>ワークファイルを最後まで読めませんでした。
%1</source>
        <translation>Could not read the work file to its end.
%1</translation>
    </message>
</context>
<context>
    <name>ProgressSummaryTexts</name>
    <message>
        <source>確認済</source>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>申請済</source>
        <translation>applied</translation>
    </message>
    <message>
        <source>交信済</source>
        <translation>worked</translation>
    </message>
    <message>
        <source>未交信</source>
        <translation>not worked</translation>
    </message>
    <message>
        <source>確認済 %1 / 交信済 %2 / 未交信 %3 (全 %4)</source>
        <translation>confirmed %1 / worked %2 / not worked %3 (of %4)</translation>
    </message>
    <message>
        <source>申請済 %1 / 確認済 (未申請) %2 / 交信済 %3 / 未交信 %4 (全 %5)</source>
        <translation>applied %1 / confirmed (not applied) %2 / worked %3 / not worked %4 (of %5)</translation>
    </message>
    <message>
        <source>%1 申請分 %2</source>
        <translation>applied on %1: %2</translation>
    </message>
    <message>
        <source>JCC-100 まであと %1</source>
        <translation>%1 more for JCC-100</translation>
    </message>
    <message>
        <source>JCC-%1 達成</source>
        <translation>JCC-%1 reached</translation>
    </message>
    <message>
        <source>%1 (最上位のクラス)</source>
        <translation>%1 (the highest class)</translation>
    </message>
    <message>
        <source>%1、次の JCC-%2 まであと %3</source>
        <translation>%1, %3 more for JCC-%2</translation>
    </message>
    <message>
        <source>WAJA 達成 (47 都道府県)</source>
        <translation>WAJA reached (47 prefectures)</translation>
    </message>
    <message>
        <source>47 都道府県中 %1、あと %2</source>
        <translation>%1 of 47 prefectures, %2 more</translation>
    </message>
    <message>
        <source>JCG %1、次の %2 まであと %3</source>
        <translation>JCG %1, %3 more for %2</translation>
    </message>
    <message>
        <source>%1 集計 (バンド: %2、%3)</source>
        <translation>%1 summary (band: %2, %3)</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>all</translation>
    </message>
    <message>
        <source>QSL 未着の交信も数える</source>
        <translation>unconfirmed contacts included</translation>
    </message>
    <message>
        <source>QSL の届いた交信だけ数える</source>
        <translation>confirmed contacts only</translation>
    </message>
    <message>
        <source>リスト: %1</source>
        <translation>List: %1</translation>
    </message>
    <message>
        <source>未確認の番号 (%1):</source>
        <translation>Not confirmed (%1):</translation>
    </message>
    <message>
        <source>%1 消滅</source>
        <translation>deleted %1</translation>
    </message>
    <message>
        <source>%1 に書き出せませんでした: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>%1-%2 まであと %3</source>
        <translation>%3 more for %1-%2</translation>
    </message>
    <message>
        <source>%1 達成</source>
        <translation>%1 reached</translation>
    </message>
    <message>
        <source>%1-%2 達成</source>
        <translation>%1-%2 reached</translation>
    </message>
    <message>
        <source>%1、次のステッカー (%2) まであと %3</source>
        <translation>%1, %3 more for the next sticker (%2)</translation>
    </message>
    <message>
        <source>市</source>
        <translation>cities</translation>
    </message>
    <message>
        <source>郡</source>
        <translation>guns</translation>
    </message>
    <message>
        <source> (%1 現在)</source>
        <translation> (as of %1)</translation>
    </message>
    <message>
        <source>%1 達成: 存在する %2 %3 すべて%4</source>
        <translation>%1 reached: all %3 existing %2%4</translation>
    </message>
    <message>
        <source>存在する %1 %2 のうち %3、残り %4%5</source>
        <translation>%3 of %2 existing %1, %4 to go%5</translation>
    </message>
    <message>
        <source>%1 年度 (%1-04-01〜%2-03-31)、申請受付 %2-04-01〜%2-04-30</source>
        <translation>Season %1 (%1-04-01 to %2-03-31); applications taken %2-04-01 to %2-04-30</translation>
    </message>
    <message>
        <source>年度が選ばれていません</source>
        <translation>No season chosen</translation>
    </message>
    <message>
        <source>都道府県別:</source>
        <translation>By prefecture:</translation>
    </message>
    <message>
        <source>%1 エリア</source>
        <translation>area %1</translation>
    </message>
    <message>
        <source>QSL は不要</source>
        <translation>no QSL cards needed</translation>
    </message>
</context>
<context>
    <name>RecordsTexts</name>
    <message>
        <source>一時ファイルを削除できません
</source>
        <translation>Cannot delete the temporary file
</translation>
    </message>
    <message>
        <source>環境ファイルを読めません
</source>
        <translation>Cannot read the environment file
</translation>
    </message>
    <message>
        <source>環境ファイルに書き込めません（読み取り専用）
</source>
        <translation>Cannot write to the environment file (read-only)
</translation>
    </message>
    <message>
        <source>環境ファイルを保存できません
</source>
        <translation>Cannot save the environment file
</translation>
    </message>
    <message>
        <source>設定ファイルのフォルダを作れません:
%1</source>
        <translation>Cannot create the settings file&apos;s folder:
%1</translation>
    </message>
    <message>
        <source>設定ファイルを作れません:
%1
%2</source>
        <translation>Cannot create the settings file:
%1
%2</translation>
    </message>
</context>
<context>
    <name>SheetMessageTexts</name>
    <message>
        <source>リストA80局</source>
        <translation>List A 80 stations</translation>
    </message>
    <message>
        <source>リストB</source>
        <translation>List B</translation>
    </message>
    <message>
        <source>電子ログ</source>
        <translation>electronic log</translation>
    </message>
    <message>
        <source>リストA40局</source>
        <translation>List A 40 stations</translation>
    </message>
    <message>
        <source>罫線印刷テストを印刷できませんでした。</source>
        <translation>Could not print the ruled-line test.</translation>
    </message>
</context>
<context>
    <name>StandaloneTexts</name>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>開く...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>交信の選択</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>QSL未着も含める</source>
        <translation>Include unconfirmed</translation>
    </message>
    <message>
        <source>ログを開く</source>
        <translation>Open log</translation>
    </message>
    <message>
        <source>ログ (*.adi *.adif *.adx *.csv *.ADI *.ADIF *.ADX *.CSV *.txt *.TXT);;ADIF (*.adi *.adif *.adx *.ADI *.ADIF *.ADX);;HAMLOG CSV (*.csv *.CSV);;すべてのファイル (*)</source>
        <translation>Logs (*.adi *.adif *.adx *.csv *.ADI *.ADIF *.ADX *.CSV *.txt *.TXT);;ADIF (*.adi *.adif *.adx *.ADI *.ADIF *.ADX);;HAMLOG CSV (*.csv *.CSV);;All files (*)</translation>
    </message>
    <message>
        <source>Work.Txt は全交信をそのままの順で印刷します</source>
        <translation>Work.Txt is printed with all its contacts in their own order</translation>
    </message>
    <message>
        <source>CNTY の JCC 番号が 3 桁の交信が %1 件ありました。先頭の 0 が落ちたものとして補います (例 602 → 0602)。</source>
        <translation>%1 contact(s) have a 3-digit JCC number in CNTY. The lost leading 0 is restored (e.g. 602 → 0602).</translation>
    </message>
    <message>
        <source>%1: 交信 %2 件、印刷する交信 %3 件 (%4)</source>
        <translation>%1: %2 contacts, %3 to print (%4)</translation>
    </message>
    <message>
        <source>、前回までの申請分を除く</source>
        <translation>, earlier applications left out</translation>
    </message>
    <message>
        <source>、JCC 番号 %1 件に先頭の 0 を補いました</source>
        <translation>, leading 0 restored in %1 JCC number(s)</translation>
    </message>
    <message>
        <source>自動 (利用者の言語)</source>
        <translation>Automatic (your language)</translation>
    </message>
    <message>
        <source>言語の設定を保存できません:
%1</source>
        <translation>Cannot save the language setting:
%1</translation>
    </message>
    <message>
        <source>言語は次に起動したときから切り替わります。</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>SummaryTexts</name>
    <message>
        <source>集計 - %1</source>
        <translation>Summary - %1</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>都道府県</source>
        <translation>Prefecture</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>コールサイン</source>
        <translation>Callsign</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>消滅日</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>表示:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>CSV に書き出す...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>CSV に書き出す</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>%1集計.csv</source>
        <translation>%1 summary.csv</translation>
    </message>
    <message>
        <source>%1 / %2 件を表示</source>
        <translation>%1 of %2 shown</translation>
    </message>
    <message>
        <source>画像として保存...</source>
        <translation>Save as Image...</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save as Image</translation>
    </message>
    <message>
        <source>%1地図.png</source>
        <translation>%1 map.png</translation>
    </message>
    <message>
        <source>%1 だけを表示 (地図をもう一度クリックで全体)</source>
        <translation>Showing %1 only (click the map again for all)</translation>
    </message>
</context>
</TS>
