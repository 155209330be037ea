// Builds a template that plays its puzzle with the interactive page's own styles, markup and
// script, so that the solver is written once: copies the template with the markers
// @InteractiveStyles@, @InteractiveMarkup@ and @InteractiveScript@ replaced by those parts of
// the interactive page's template, byte for byte (both are Windows-1252 text with CRLF).
//
// Usage: compose_template TEMPLATE INTERACTIVE_TEMPLATE OUTPUT

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

std::string ReadBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::size_t Find(const std::string& text, const std::string& what, std::size_t from) {
  const std::size_t found = text.find(what, from);
  if (found == std::string::npos) {
    throw std::runtime_error("the interactive template has changed: \"" + what + "\" is missing");
  }
  return found;
}

// From start up to and including the first end text at or after anchor.
std::string Part(const std::string& text, std::size_t start, std::size_t anchor,
                 const std::string& endText) {
  return text.substr(start, Find(text, endText, anchor) + endText.size() - start);
}

void ReplaceMarker(std::string& composed, const std::string& marker, const std::string& part) {
  const std::size_t at = composed.find(marker);
  if (at == std::string::npos) throw std::runtime_error("the template lacks " + marker);
  composed.replace(at, marker.size(), part);
}

std::string Compose(std::string composed, const std::string& interactive) {
  const std::size_t styles = Find(interactive, "<style>", 0);
  ReplaceMarker(composed, "@InteractiveStyles@", Part(interactive, styles, styles, "</style>"));

  const std::size_t markup = Find(interactive, "<div id=\"waitmessage\"", 0);
  const std::size_t checkButton = Find(interactive, "id=\"checkbutton\"", markup);
  ReplaceMarker(composed, "@InteractiveMarkup@",
                Part(interactive, markup, checkButton, "</button>"));

  // The solver is the script element that defines InitializeCrossword.
  const std::size_t solver = Find(interactive, "function InitializeCrossword(", 0);
  const std::size_t script = interactive.rfind("<script>", solver);
  if (script == std::string::npos) throw std::runtime_error("the solver has no script element");
  ReplaceMarker(composed, "@InteractiveScript@", Part(interactive, script, solver, "</script>"));

  if (composed.find("@Interactive") != std::string::npos) {
    throw std::runtime_error("the template holds an unknown @Interactive marker");
  }
  return composed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Usage: compose_template TEMPLATE INTERACTIVE_TEMPLATE OUTPUT\n");
    return 2;
  }
  try {
    const std::string composed = Compose(ReadBytes(argv[1]), ReadBytes(argv[2]));
    std::ofstream output(argv[3], std::ios::binary | std::ios::trunc);
    output << composed;
    output.close();
    if (!output) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "compose_template: %s\n", error.what());
    return 1;
  }
  return 0;
}
