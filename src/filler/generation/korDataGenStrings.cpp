/*
 * Shared character sets for random text and the building blocks of made-up e-mail domains. The
 * character strings are string_view constants, so taking one of them never allocates. Drawing from
 * one of these sets relies on the set's length, which is fixed by its literal. A domain comes from
 * the two arrays: a provider label, a dot, then a suffix.
 */
#include "filler/generation/korDataGenStrings.h"

namespace kor {

// The backtick and the lower-case letters' neighbours "{|}~" are left out, so any draw from it
// yields one of these 89 printable characters.
const std::string_view RandomCharacters =
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_abcdefghijklmnopqrstuvwxyz";
const std::string_view UpperCaseLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string_view LowerCaseLetters = "abcdefghijklmnopqrstuvwxyz";
const std::string_view MixedCaseLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::string_view Digits = "0123456789";
// Upper-case only, so hex text made from it never needs case conversion to match.
const std::string_view HexDigits = "0123456789ABCDEF";

// The order is part of the draw: a pick by index lands on the same suffix for the same random
// state.
const std::array<std::string_view, 34> DomainSuffixes = {
    "net", "com", "org",    "ru",     "de",     "it", "fr", "nl",     "br",    "au",    "co.uk", "hr",
    "tv",  "info", "com.au", "tk",    "to",     "is", "co.za", "com.br", "com.ar", "cl",  "gr",    "se",
    "ch",  "in",  "jp",     "com.mx", "co.jp", "mn", "com.sg", "co.kr", "cz",    "hu"};

// Invented names; "postbox" appears twice on purpose, so it is drawn a little more often.
const std::array<std::string_view, 47> MailProviderLabels = {
    "postbox",     "mailnest",   "inboxly",     "letterhub",  "swiftmail",   "mailcrate",  "quillpost",
    "maildock",    "parcelnet",  "postwave",    "mailfront",  "owlpost",     "mailharbor", "sendwise",
    "notewire",    "mailgrove",  "relaybox",    "dropletter", "mailbeam",    "postcove",   "stampline",
    "mailorbit",   "letterloft", "inkpost",     "mailmeadow", "courierly",   "mailpier",   "postlane",
    "mailspring",  "mail.kestrel", "web.postbox", "box.quillpost", "postbox",   "lettercloud", "mailvale",
    "pigeonpost",  "mailwharf",  "notebay",     "mailridge",  "sendpoint",   "postfield",  "mailcanyon",
    "inboxhaven",  "mailtrail",  "letterbay",   "postridge",  "mailbrook"};

}  // namespace kor
