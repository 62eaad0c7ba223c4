#pragma once
// Conversions between the model's std::string bytes and QByteArray, so that failed comparisons
// print the bytes.

#include <QByteArray>
#include <string>
#include <string_view>

inline QByteArray toBytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStd(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
