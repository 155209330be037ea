#pragma once

namespace vantrel {

// The product's web site, named in the head of every file the program saves.
inline constexpr char ProductWebAddress[] = "https://vantrelcrossword.example/";

}  // namespace vantrel
