#pragma once

#include <QColor>
#include <QIcon>

#include "app/list/texture_list_model.h"

namespace quillet::app {

// How the list marks a row's difference from the compared pack: a small
// coloured sign before the number (made anew on each call), and a light tint of
// the same colour over the row that either palette's text stays readable on.
// None for kSame; removed rows are greyed instead of tinted.
QIcon DifferenceIcon(RowDifference kind);
QColor DifferenceTint(RowDifference kind);

}  // namespace quillet::app
