#pragma once
// Qt-side helpers of the platform layer; included by platform sources only.
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace platform {

inline QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) { return text.toStdString(); }

// The designed window font where installed, else a metric-compatible sans.
QFont windowFont(FontStyle style);

}  // namespace platform
