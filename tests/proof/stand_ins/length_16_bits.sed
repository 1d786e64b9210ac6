# SPDX-License-Identifier: MIT
# proof: long_names on 64_signed
# The length kept in a 16-bit count, which wraps: a name of 65,536 + n
# bytes looks n bytes long, and one of 65,537 to 65,568 is accepted. The
# count keeps the length's low 16 bits, as the conversion to a 16-bit
# type does, taken first so that the conversion loses nothing (which
# CBMC's conversion check would report before the verdict).
s/const std::size_t length = std::strlen(dsn);/const unsigned short length = static_cast<unsigned short>(std::strlen(dsn) \& 0xFFFFU);/
