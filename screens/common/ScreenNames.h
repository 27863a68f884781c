#pragma once
// The program's screens by the names that their descriptions, their
// handlers and the flow between them know them by.

namespace fg::screens {

inline constexpr char kStartScreen[] = "Form1";
inline constexpr char kGreetingScreen[] = "Form2";
inline constexpr char kWrongCodeScreen[] = "Form3";

}  // namespace fg::screens
