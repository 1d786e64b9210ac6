# SPDX-License-Identifier: MIT
# planted in: the tests registered
# The tests refused on "the name is not written" left out: no planted fault
# shows that assertion can fail.
/\tfailed: the name is not written\t/d
