#pragma once
// A top-up application lists only the references no earlier application of
// the same award and band listed.

#include "award/AwardSelection.h"

#include <QSet>
#include <QString>

// The selection without the picks whose reference is in `applied`, in the
// same order; what is left is a list of its own, numbered from 1.
Selection WithoutApplied(Selection selection, const QSet<QString>& applied);
