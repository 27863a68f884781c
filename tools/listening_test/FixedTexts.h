#pragma once
// Names and texts that more than one page of the listening test shows.

namespace fg::tools::listening_test::texts {

inline constexpr const char16_t* kProduct = u"“Quendrel” the Brisk!";
inline constexpr const char16_t* kAuthors = u"Lada Orlova & Ostap Veresov";
inline constexpr const char16_t* kAuthorOne = u"Lada";
inline constexpr const char16_t* kAuthorTwo = u"Ostap";
inline constexpr const char16_t* kTelephone = u"+7 (495) 555-01-23";
inline constexpr const char16_t* kCourseRussian = u"Курс «Пять запутанных времён английского» для русскоговорящих";
// The course's and the product's names, each as four widely spaced words.
inline constexpr const char16_t* kCourseLine = u"Five      Tricky      English      Tenses";
inline constexpr const char16_t* kProductLine = u"“Quendrel”      the      Brisk      Course";

inline constexpr const char16_t* kSite = u"https://www.example.org/";
inline constexpr const char16_t* kTensesTestPage = u"fp-test5.html";
inline constexpr const char16_t* kUpdatePage = u"blind-test-5.html";
inline constexpr const char16_t* kTuitionPage = u"tuition.html";

inline constexpr const char16_t* kLoopingSong = u"Great Love Song.mp3";
inline constexpr const char16_t* kCongratulationsSong = u"Ostap.mp3";

inline constexpr const char16_t* kListenAndClick = u"Слушайте русский и нажмите на правильный английский вариант";
inline constexpr const char16_t* kRepeatAfter = u"Повторите за голосом:";

}  // namespace fg::tools::listening_test::texts
