// Text between Qt and the editor's core: level texts are single-byte (Latin-1), paths are the file system's bytes.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <string>

namespace qm {

inline QString fromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Characters outside Latin-1 become '?', as the levels file keeps one byte per character.
inline std::string toLatin1(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

inline std::string toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Messages of the core: UTF-8, with any other byte already escaped.
inline QString fromMessage(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "Description|*.ext|Other|*.x" as Qt writes file filters: "Description (*.ext);;Other (*.x)".
inline QString qtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromUtf8(filter.c_str()).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + " (" + parts[i + 1] + ")";
    return filters.join(";;");
}

}  // namespace qm
