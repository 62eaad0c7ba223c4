#pragma once
// Files as the tests make and inspect them, past every layer of the program: raw bytes, and
// every entry of a folder, hidden ones, FIFOs and dangling links included.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace orvant::test {

// The path as the operating system's calls take it.
inline QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<cannot open>";
    }
    return file.readAll();
}

inline bool writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QStringList entries(const QString& directory) {
    return QDir(directory).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace orvant::test
