/*
 * Converts calendar dates field by field between the core's std::chrono year_month_day and Qt's
 * QDate, in both directions.
 */
#include "widgets/dates.h"

QDate versQDate(const std::chrono::year_month_day& date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::chrono::year_month_day depuisQDate(const QDate& date) {
    return std::chrono::year{date.year()} / date.month() / date.day();
}
