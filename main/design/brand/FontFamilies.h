// Every font family the window draws with, as the system's font configuration names them. The
// package depends on the font packages that hold them; the faces are looked up by these names.
#pragma once

namespace FontFamilies {

inline constexpr char kInterface[] = "Inter";
inline constexpr char kMono[] = "Noto Sans Mono";
// Chinese, Japanese and Korean text: one face for each interface language's script.
inline constexpr char kCjkSimplified[] = "Noto Sans CJK SC";
inline constexpr char kCjkTraditional[] = "Noto Sans CJK TC";
inline constexpr char kCjkJapanese[] = "Noto Sans CJK JP";
inline constexpr char kCjkKorean[] = "Noto Sans CJK KR";
// The named symbols (Symbols.h).
inline constexpr char kSymbols[] = "Material Icons";

inline constexpr const char* kAll[] = {kInterface,   kMono,      kCjkSimplified, kCjkTraditional,
                                       kCjkJapanese, kCjkKorean, kSymbols};

}  // namespace FontFamilies
