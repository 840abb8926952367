#!/usr/bin/env python3
"""Turns a *Texts.h header of the old style into translatable texts.

    inline const QString X = QStringLiteral("…");   ->  inline constexpr Text X = AWARD_TEXT("NsTexts", "…");
    return QStringLiteral("…%1").arg(a);             ->  return AWARD_TEXT("NsTexts", "…%1").arg(a);

Only literals with a non-ASCII character are turned (the Japanese texts);
ASCII ones ("RAVO", "CSV (*.csv)") stay as they are. The context is the
header's namespace. Texts that must never change with the language (the
sheet, JARL.txt) do not belong in such a header: keep them apart first.
Concatenations of several QStringLiterals in one text need a look afterwards
(join them into one AWARD_TEXT of adjacent literals); the build tells.

Usage: tools/convert-texts.py path/to/FooTexts.h [...]   (rewrites in place)
"""
import re
import sys

LITERALS = r'(?:"(?:[^"\\\n]|\\.)*"\s*)+'
QSTRING_LITERAL = re.compile(r'QStringLiteral\(\s*(' + LITERALS + r')\)', re.S)
CONSTANT = re.compile(r'inline\s+const\s+QString\s+(\w+)\s*=\s*(\n?\s*)AWARD_TEXT\(')


def convert(text):
    namespace = re.search(r'^namespace\s+(\w+)\s*\{', text, re.M)
    if not namespace:
        raise SystemExit('no namespace')
    context = namespace.group(1)

    def literal(m):
        body = m.group(1).rstrip()
        if all(ord(c) < 128 for c in body) and '\\u' not in body:
            return m.group(0)
        return 'AWARD_TEXT("%s", %s)' % (context, body)

    start = namespace.start()
    text = text[:start] + QSTRING_LITERAL.sub(literal, text[start:])
    text = CONSTANT.sub(lambda m: 'inline constexpr Text %s = %sAWARD_TEXT(' % (m.group(1), m.group(2)), text)
    if 'AWARD_TEXT(' in text and '#include "platform/Text.h"' not in text:
        text = re.sub(r'(#pragma once\n(?://.*\n)*)', r'\1\n#include "platform/Text.h"\n', text, count=1)
    return text


for path in sys.argv[1:]:
    with open(path, encoding='utf-8') as f:
        old = f.read()
    new = convert(old)
    if new != old:
        with open(path, 'w', encoding='utf-8') as f:
            f.write(new)
        print('converted', path)
