/*
 * Sets up the program with its platform and data folder, and turns file names into UTF-8 paths
 * inside that folder.
 */
#include "app/program.h"

#include "mainwin/form1.h"

#include <QDir>

namespace orvant {

Program::Program(Platform& p, QString dir) : platform(p), dataDir(std::move(dir)) {}

Program::~Program() = default;

std::string Program::dataPath(const char* fileName) const {
    return QDir(dataDir).filePath(QString::fromUtf8(fileName)).toStdString();
}

} // namespace orvant
