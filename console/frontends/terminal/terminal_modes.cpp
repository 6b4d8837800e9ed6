#include "frontends/terminal/terminal_modes.h"

#include <cstdint>
#include <cstring>

#include "core/hex_bytes.h"

namespace console {

namespace {

// The flags the terminal's modes may hold; a record with any other bit set, or a speed or
// line discipline the system does not know, is not put on the terminal.
constexpr tcflag_t knownInputFlags = IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | INLCR | IGNCR |
                                     ICRNL | IUCLC | IXON | IXANY | IXOFF | IMAXBEL | IUTF8;
constexpr tcflag_t knownOutputFlags = OPOST | OLCUC | ONLCR | OCRNL | ONOCR | ONLRET | OFILL | OFDEL | NLDLY |
                                      CRDLY | TABDLY | BSDLY | VTDLY | FFDLY;
constexpr tcflag_t knownControlFlags =
    CBAUD | CBAUDEX | CSIZE | CSTOPB | CREAD | PARENB | PARODD | HUPCL | CLOCAL | CIBAUD | CMSPAR | CRTSCTS;
constexpr tcflag_t knownLocalFlags = ISIG | ICANON | XCASE | ECHO | ECHOE | ECHOK | ECHONL | NOFLSH | TOSTOP |
                                     ECHOCTL | ECHOPRT | ECHOKE | FLUSHO | PENDIN | IEXTEN | EXTPROC;
// The kernel's line disciplines are numbered below this.
constexpr int lineDisciplineCount = 30;

constexpr speed_t knownSpeeds[] = {
    B0,      B50,      B75,      B110,     B134,     B150,     B200,     B300,     B600,     B1200,   B1800,
    B2400,   B4800,    B9600,    B19200,   B38400,   B57600,   B115200,  B230400,  B460800,  B500000, B576000,
    B921600, B1000000, B1152000, B1500000, B2000000, B2500000, B3000000, B3500000, B4000000,
};

bool isKnownSpeed(speed_t speed) {
    for (const speed_t known : knownSpeeds)
        if (speed == known) return true;
    return false;
}

bool areKnown(const termios& modes) {
    return (modes.c_iflag & ~knownInputFlags) == 0 && (modes.c_oflag & ~knownOutputFlags) == 0 &&
           (modes.c_cflag & ~knownControlFlags) == 0 && (modes.c_lflag & ~knownLocalFlags) == 0 &&
           modes.c_line < lineDisciplineCount && isKnownSpeed(cfgetispeed(&modes)) &&
           isKnownSpeed(cfgetospeed(&modes))
#ifdef _HAVE_STRUCT_TERMIOS_C_ISPEED
           && isKnownSpeed(modes.c_ispeed)
#endif
#ifdef _HAVE_STRUCT_TERMIOS_C_OSPEED
           && isKnownSpeed(modes.c_ospeed)
#endif
        ;
}

}  // namespace

// The programs of a chain are built together, so the record's bytes mean the same to each.
std::string terminalModesText(const termios& modes) {
    std::uint8_t bytes[sizeof modes];
    std::memcpy(bytes, &modes, sizeof modes);
    return hexOfBytes(bytes);
}

std::optional<termios> terminalModesOfText(const std::string& text) {
    std::uint8_t bytes[sizeof(termios)];
    if (bytesOfHex(text, bytes) != HexFault::None) return std::nullopt;
    termios modes;
    std::memcpy(&modes, bytes, sizeof modes);
    if (!areKnown(modes)) return std::nullopt;
    return modes;
}

}  // namespace console
