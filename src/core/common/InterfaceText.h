#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace terravik {

// The interface speaks Russian in the sources; a program that speaks another language hands
// the core its catalogue once, at start, before any other thread runs, and never again, so the
// core's messages come out in the language of the window and the help around them.
//
// INTERFACE_TEXT("context", "текст") gives the text in the interface's language at the time of
// the call; MARKED_TEXT only marks a text held in a table for the catalogue, to be looked up
// where it is shown (interfaceText). lupdate reads both as QT_TRANSLATE_NOOP.
#define INTERFACE_TEXT(context, source) ::terravik::interfaceText(context, source)
#define MARKED_TEXT(context, source) source

using TextTranslator = std::function<std::string(const char* context, const char* source)>;

// Sets the catalogue of the program's run; a later call changes nothing.
void setInterfaceTranslator(TextTranslator translator);

// `source` in the interface's language: the catalogue's text, or `source` itself where the
// catalogue has none (and always before a catalogue is set, as in the tests).
std::string interfaceText(const char* context, const char* source);

// `pattern` with %1 … %9 replaced by `arguments` in their order. The arguments are filled after
// the pattern is translated, so that a name or a path is never looked up in the catalogue and
// the translation may put them in its own order.
std::string fillText(const std::string& pattern, std::initializer_list<std::string> arguments);

} // namespace terravik
