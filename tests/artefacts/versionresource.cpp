// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// versionresource DLL VERSION NAME: the version resource of DLL, as Windows reads it
// (GetFileVersionInfoW), gives VERSION as its file and product version, in numbers and in text,
// and NAME as its original file name; prints what it read.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Each byte becomes one wide character of the same value, so ASCII arguments come through
// unchanged. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended where
// char is signed.
std::wstring widened(const char *text)
{
    std::wstring wide;
    for (; *text; ++text)
        wide += wchar_t(static_cast<unsigned char>(*text));
    return wide;
}

// Looks in the one string table named in the path; a name that is absent there or has no text
// gives an empty string. The pointer VerQueryValueW returns points into info, so the text is
// copied out before returning.
std::wstring stringValue(const std::vector<char> &info, const wchar_t *name)
{
    void *value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!::VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0)
        return std::wstring();
    return std::wstring(static_cast<const wchar_t *>(value));
}

} // namespace

int main(int argc, char *argv[])
{
    // Exit code 2 marks wrong usage, 1 a resource that is absent or differs.
    if (argc != 4) {
        std::fprintf(stderr, "usage: versionresource DLL VERSION NAME\n");
        return 2;
    }
    const std::wstring dll = widened(argv[1]), version = widened(argv[2]), name = widened(argv[3]);
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(dll.c_str(), &handle);
    std::vector<char> info(size);
    // A size of 0 means the query failed, so the read is not tried with an empty buffer.
    if (size == 0 || !::GetFileVersionInfoW(dll.c_str(), 0, size, info.data())) {
        std::fprintf(stderr, "FAIL: %s has no version resource\n", argv[1]);
        return 1;
    }
    void *fixed = nullptr;
    UINT length = 0;
    // The path of a single backslash selects the root block, which holds the binary version
    // numbers. The length is tested before the cast below reads it as a structure.
    if (!::VerQueryValueW(info.data(), L"\\", &fixed, &length)
        || length < sizeof(VS_FIXEDFILEINFO)) {
        std::fprintf(stderr, "FAIL: %s has no fixed version information\n", argv[1]);
        return 1;
    }
    const auto *numbers = static_cast<const VS_FIXEDFILEINFO *>(fixed);
    // Each 32-bit half packs two 16-bit numbers: MS 0x00010002 with LS 0x00030000 gives "1.2.3".
    // The low word of LS, the fourth number, is neither printed nor compared.
    wchar_t fileVersion[64], productVersion[64];
    std::swprintf(fileVersion, 64, L"%u.%u.%u", HIWORD(numbers->dwFileVersionMS),
                  LOWORD(numbers->dwFileVersionMS), HIWORD(numbers->dwFileVersionLS));
    std::swprintf(productVersion, 64, L"%u.%u.%u", HIWORD(numbers->dwProductVersionMS),
                  LOWORD(numbers->dwProductVersionMS), HIWORD(numbers->dwProductVersionLS));
    const std::wstring texts[]
            = {stringValue(info, L"FileVersion"), stringValue(info, L"ProductVersion"),
               stringValue(info, L"OriginalFilename"), stringValue(info, L"ProductName"),
               stringValue(info, L"LegalCopyright")};
    std::printf("%ls: file version %ls (%ls), product version %ls (%ls), original file name %ls, "
                "product "
                "%ls, %ls\n",
                dll.c_str(), fileVersion, texts[0].c_str(), productVersion, texts[1].c_str(),
                texts[2].c_str(), texts[3].c_str(), texts[4].c_str());
    if (version != fileVersion || version != productVersion || version != texts[0]
        || version != texts[1] || name != texts[2] || texts[3].empty() || texts[4].empty()) {
        std::fprintf(stderr, "FAIL: the version resource does not give %s and %s\n", argv[2],
                     argv[3]);
        return 1;
    }
    return 0;
}
