#pragma once

#include "core/ini_file.h"

#include <QString>

namespace morvel {

enum class Text; // in text_keys.h

/// The screen and print texts of the chosen language. What its file lacks comes from the built-in German.
class Language {
public:
    /// The file may be missing.
    explicit Language(const QString& path);

    QString GetLangText(Text key) const;

    /// The caption that the file gives a control of a screen; "" keeps the one it was built with.
    QString caption(const QString& screen, const QString& control) const;

private:
    QString lookUp(const QString& section, const QString& key) const;

    IniFile chosen;
    IniFile builtIn;
};

} // namespace morvel
