# SPDX-License-Identifier: MIT
# user-build's copy of the sources left writable by everyone, the builder among them.
s/ && chmod -R a-w,a+rX "\$work\/src"/ \&\& chmod -R a+rwX "$work\/src"/
