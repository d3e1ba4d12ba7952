#pragma once

#include "horloge.h"

#include <QDate>
#include <chrono>

// Between the calendar dates of the core and the dates of Qt's widgets.
QDate versQDate(const std::chrono::year_month_day& date);
std::chrono::year_month_day depuisQDate(const QDate& date);
inline QDate versQDate(const CMoment& moment) {
    return versQDate(moment.date());
}
