#!/usr/bin/perl
# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# The one reader of tests/mutants.txt, whose rows are FILE<TAB>TEXT<TAB>REPLACEMENT[<TAB>REASON]
# with \n for a line break in TEXT and REPLACEMENT:
#   mutants.pl ROWS TREE count        the number of rows
#   mutants.pl ROWS TREE check        every row's TEXT occurs exactly once in TREE/FILE
#   mutants.pl ROWS TREE describe N   row N's FILE, TEXT, REPLACEMENT and REASON, a line each
#   mutants.pl ROWS TREE apply N      row N's fault planted in TREE/FILE; exit 3 unless TEXT
#                                     occurs there exactly once
use strict;
use warnings;

my ($rows_file, $tree, $command, $number) = @ARGV;
die "usage: mutants.pl ROWS TREE count|check|describe N|apply N\n" unless defined $command;
open my $in, '<', $rows_file or die "$rows_file: $!\n";
my @rows;
while (my $line = <$in>) {
    chomp $line;
    next if $line eq '' || $line =~ /^#/;
    my ($file, $text, $replacement, $reason) = split /\t/, $line, 4;
    $replacement //= '';
    push @rows, {file => $file, text => $text, replacement => $replacement, reason => $reason // '',
                 from => $text =~ s/\\n/\n/gr, to => $replacement =~ s/\\n/\n/gr};
}

sub contents {
    my ($row) = @_;
    open my $source, '<', "$tree/$row->{file}" or return undef;
    local $/;
    return <$source>;
}

sub occurrences {
    my ($row) = @_;
    my $text = contents($row) // return 0;
    my $count = () = $text =~ /\Q$row->{from}\E/g;
    return $count;
}

if ($command eq 'count') {
    print scalar(@rows), "\n";
    exit 0;
}
if ($command eq 'check') {
    my $stale = 0;
    for my $row (@rows) {
        my $count = occurrences($row);
        next if $count == 1;
        print "tests/mutants.txt: '$row->{text}' occurs $count times in $row->{file}, not once\n";
        ++$stale;
    }
    if ($stale) {
        print "$stale of ", scalar(@rows), " rows are stale: mend them to the code as it is\n";
        exit 1;
    }
    print "every one of the ", scalar(@rows), " rows names text that occurs once where it says\n";
    exit 0;
}
my $row = $rows[($number // 0) - 1];
die "tests/mutants.txt has no row ", $number // '', "\n" unless $number && $number >= 1 && $row;
if ($command eq 'describe') {
    print "$row->{file}\n$row->{text}\n$row->{replacement}\n$row->{reason}\n";
    exit 0;
}
if ($command eq 'apply') {
    exit 3 if occurrences($row) != 1;
    my $text = contents($row);
    $text =~ s/\Q$row->{from}\E/$row->{to}/;
    open my $out, '>', "$tree/$row->{file}" or die "$tree/$row->{file}: $!\n";
    print $out $text;
    close $out or die "$tree/$row->{file}: $!\n";
    exit 0;
}
die "mutants.pl: no command $command\n";
